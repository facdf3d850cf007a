// Shows the settings page for the sample 58 mm record in its property sheet, as a host shows it,
// until told to close, so that a script can take a picture of it: writes "page-ready" beside the
// program once the page is up, and closes when "page-done" appears there (or after five minutes).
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
    for (int i = 0; i < 20; ++i) {
        page.Pump();
        Sleep(50);
    }
    CloseHandle(CreateFileW(ready.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL));
    for (int waited = 0; waited < 300000 && !Exists(done); waited += 100) {
        page.Pump();
        Sleep(100);
    }
    return 0;
}
