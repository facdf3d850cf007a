// Shows the settings page for the sample 58 mm record until told to close, so that a script can
// take a picture of it: writes "page-ready" beside the program once the page is up, and closes
// when "page-done" appears there (or after five minutes).
//
// The page is shown twice: in the property sheet, as a host shows it, and on its own at the size
// its template gives it. The sheet sizes its pages by its own font; the font that stands in for
// "宋体" here is wider than the real one, so the sheet cuts the page's right and bottom edges.
#include <windows.h>
#include <string>
#include "PageSheet.h"

namespace {

std::wstring BesideProgram(const wchar_t* name) {
    WCHAR path[MAX_PATH] = L"";
    GetModuleFileNameW(NULL, path, MAX_PATH);
    std::wstring folder(path);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1) + name;
}

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The page made from its template as the child of a plain window, placed right of the sheet.
HWND ShowPageAlone(const PageSheet& sheet) {
    int index = 0;
    HINSTANCE instance = NULL;
    WCHAR title[64] = L"";
    int icon = 0;
    DLGPROC procedure = sheet.Plugin().GetDlgInfomation(&index, &instance, title, &icon);
    RECT sheetRect;
    GetWindowRect(sheet.Sheet(), &sheetRect);
    HWND frame = CreateWindowExW(0, L"STATIC", title, WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                 sheetRect.right + 10, 0, 100, 100, NULL, NULL, NULL, NULL);
    HWND page = CreateDialogParamW(instance, MAKEINTRESOURCEW(index), frame, procedure, 0);
    if (page == NULL) {
        return frame;
    }
    RECT pageRect;
    GetWindowRect(page, &pageRect);
    RECT frameRect = {0, 0, pageRect.right - pageRect.left, pageRect.bottom - pageRect.top};
    AdjustWindowRect(&frameRect, WS_POPUP | WS_CAPTION, FALSE);
    SetWindowPos(frame, NULL, 0, 0, frameRect.right - frameRect.left,
                 frameRect.bottom - frameRect.top, SWP_NOMOVE | SWP_NOZORDER);
    SetWindowPos(page, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    return frame;
}

} // namespace

int main() {
    const std::wstring ready = BesideProgram(L"page-ready");
    const std::wstring done = BesideProgram(L"page-done");
    DeleteFileW(ready.c_str());
    DeleteFileW(done.c_str());

    auto sample = testhost::MakeSample58mmSetting();
    PageSheet page(sample->Setting);
    if (!page.Shown()) {
        return 1;
    }
    SetWindowPos(page.Sheet(), HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    HWND whole = ShowPageAlone(page);
    for (int i = 0; i < 20; ++i) {
        page.Pump();
        Sleep(50);
    }
    CloseHandle(CreateFileW(ready.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL));
    for (int waited = 0; waited < 300000 && !Exists(done); waited += 100) {
        page.Pump();
        Sleep(100);
    }
    if (whole != NULL) {
        DestroyWindow(whole);
    }
    return 0;
}
