/*
 * Implements the test host's helpers. Build-time Unix paths become Wine paths on drive Z:, and
 * files are copied into and removed from the "3" folder of the printer driver directory. The
 * plug-in is loaded and its exports are bound by name, and a sample 58 mm settings record is built
 * inside a single heap object so its internal pointers stay valid. Message boxes are caught
 * through a CBT hook on the current thread, which hands each box to the one active watcher; the
 * watcher records the box and posts a button click to close it.
 */
#include "TestHost.h"
#include <winspool.h>
#include <cstring>

namespace testhost {

const wchar_t* const PageTitle = L"Kavri 打印设置";

namespace {

// Build paths arrive as Unix paths; Wine shows the root file system as drive Z:.
std::wstring WinePath(const char* unixPath) {
    // The first call only measures the text, and the count includes the terminating null. The
    // string is sized one shorter so the null is not part of it. For example "/tmp/a" gives count
    // 7, a 6-character string, and then "Z:\tmp\a".
    const int count = MultiByteToWideChar(CP_UTF8, 0, unixPath, -1, NULL, 0);
    std::wstring wide(count > 0 ? count - 1 : 0, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, unixPath, -1, wide.data(), count);
    for (wchar_t& c : wide) {
        if (c == L'/') {
            c = L'\\';
        }
    }
    return L"Z:" + wide;
}

// This is the only watcher HookProc forwards to. Each new watcher overwrites it, and any watcher's
// destructor sets it back to null.
MessageBoxWatcher* activeWatcher = nullptr;

} // namespace

std::wstring BuiltPluginPath() {
    return WinePath(KAVRI_PLUGIN_PATH);
}
std::wstring BuiltStringLibraryPath() {
    return WinePath(KAVRI_STRING_LIBRARY_PATH);
}
std::wstring BuiltImageLibraryPath() {
    return WinePath(KAVRI_IMAGE_LIBRARY_PATH);
}
std::wstring BuiltTestFilePath(const wchar_t* fileName) {
    return WinePath(KAVRI_TEST_OUTPUT_DIR) + L"\\" + fileName;
}

std::wstring DriverLibraryFolder() {
    WCHAR directory[MAX_PATH] = L"";
    DWORD needed = 0;
    // Asks the local spooler (NULL server) for the level-1 driver directory of the "Windows NT
    // x86" environment. The buffer size is passed in bytes, not characters.
    GetPrinterDriverDirectoryW(NULL, const_cast<LPWSTR>(L"Windows NT x86"), 1,
                               reinterpret_cast<LPBYTE>(directory), sizeof(directory), &needed);
    std::wstring folder = std::wstring(directory) + L"\\3";
    // The folder is created on every call. The failure when it already exists is ignored.
    CreateDirectoryW(folder.c_str(), NULL);
    return folder;
}

bool InstallDriverFile(const std::wstring& source, const wchar_t* name) {
    return CopyFileW(source.c_str(), (DriverLibraryFolder() + L"\\" + name).c_str(), FALSE);
}

bool RemoveDriverFile(const wchar_t* name) {
    const std::wstring path = DriverLibraryFolder() + L"\\" + name;
    // The result of DeleteFileW is not used. Success is judged by whether the path still exists,
    // so a file that was never there counts as removed, while a folder at that path makes this
    // return false.
    DeleteFileW(path.c_str());
    return GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES;
}

bool DriverFileExists(const wchar_t* name) {
    return GetFileAttributesW((DriverLibraryFolder() + L"\\" + name).c_str()) !=
           INVALID_FILE_ATTRIBUTES;
}

bool InstallResourceLibraries() {
    // Because of the short-circuit, the image library is copied only after the string library copy
    // succeeds.
    return InstallDriverFile(BuiltStringLibraryPath(), L"KavriSTR.DLL") &&
           InstallDriverFile(BuiltImageLibraryPath(), L"KavriIMG.DLL");
}

Plugin::Plugin() {
    module_ = LoadLibraryW(BuiltPluginPath().c_str());
    // GetLastError is read straight after the failed load, before any other call can overwrite it.
    loadError_ = module_ == NULL ? GetLastError() : 0;
    if (module_ == NULL) {
        return;
    }
    // The generic lambda casts the export through void* to the exact type of the member it
    // assigns. An export the module lacks leaves that member null.
    auto bind = [this](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
            reinterpret_cast<void*>(GetProcAddress(module_, name)));
    };
    bind(GetDOCUICallBack, "GetDOCUICallBack");
    bind(GetDlgInfomation, "GetDlgInfomation");
    bind(GetNextPage, "GetNextPage");
    bind(GetNextPageOfType, "GetNextPageOfType");
    bind(GetPageAtIndex, "GetPageAtIndex");
    bind(GetPageAtTitle, "GetPageAtTitle");
    bind(GetPageCount, "GetPageCount");
    bind(Reset, "Reset");
    bind(SetUISetting, "SetUISetting");
}

Plugin::~Plugin() {
    Unload();
}

// Unload clears module_, so the destructor's call does nothing after an explicit Unload.
void Plugin::Unload() {
    if (module_ != NULL) {
        FreeLibrary(module_);
        module_ = NULL;
    }
}

BYTE SampleDriverByte(size_t i) {
    // For example, i = 0 gives 3, i = 36 gives 255, and i = 37 gives 262, which wraps to 6.
    return static_cast<BYTE>(i * 7 + 3);
}

std::unique_ptr<SampleSetting> MakeSample58mmSetting() {
    auto sample = std::make_unique<SampleSetting>();
    // Every byte is filled with 0xA5 first, so every field not assigned below, including the
    // reserved ranges, keeps that value.
    std::memset(sample.get(), 0xA5, sizeof(SampleSetting));

    PrinterCaps& caps = sample->Caps;
    caps.MaxPaperWidth = 58000;
    caps.MaxPaperLength = 300000;
    caps.PaperCount = 3;
    // Caps.Papers and Setting.Caps point into this same object, which is why the sample lives at a
    // fixed heap address.
    caps.Papers = sample->Papers;
    const PaperInfo papers[3] = {
        {"Receipt 58 x 297", 58000, 297000, 2000, 3000, 56000, 294000},
        {"Receipt 58 x 210", 58000, 210000, 2000, 3000, 56000, 207000},
        {"Receipt 58 x 100", 58000, 100000, 2000, 3000, 56000, 97000},
    };
    std::memcpy(sample->Papers, papers, sizeof(papers));

    UISetting& setting = sample->Setting;
    setting.hPrinter = NULL;
    setting.Caps = &caps;
    setting.ModeFlags = ModeFillOutDevMode;
    DriverDevMode& devMode = setting.DevMode;
    // Only the public DEVMODE part is zeroed; private fields not set below keep 0xA5.
    std::memset(&devMode.Public, 0, sizeof(devMode.Public));
    lstrcpyW(devMode.Public.dmDeviceName, L"Kavri 58");
    devMode.Public.dmSpecVersion = DM_SPECVERSION;
    devMode.Public.dmDriverVersion = 0x0100;
    devMode.Public.dmSize = PublicDevModeSize;
    devMode.Public.dmDriverExtra = PrivateDevModeSize;
    devMode.Public.dmFields =
        DM_ORIENTATION | DM_PAPERSIZE | DM_FORMNAME | DM_PRINTQUALITY | DM_YRESOLUTION | DM_COPIES;
    devMode.Public.dmOrientation = DMORIENT_PORTRAIT;
    devMode.Public.dmPaperSize = DMPAPER_A4;
    devMode.Public.dmPaperLength = 2970;
    // DEVMODE sizes are in tenths of a millimetre, so 580 and 2970 are 58 mm and 297 mm, the same
    // paper as PaperWidth 58000 and PaperLength 297000.
    devMode.Public.dmPaperWidth = 580;
    devMode.Public.dmCopies = 1;
    devMode.Public.dmPrintQuality = 203;
    devMode.Public.dmYResolution = 203;
    lstrcpyW(devMode.Public.dmFormName, L"Receipt 58 x 297");
    for (size_t i = 0; i < sizeof(devMode.DriverData); ++i) {
        devMode.DriverData[i] = SampleDriverByte(i);
    }
    devMode.SavePaper = 1;
    devMode.PrintMethod = 0;
    devMode.OpenDrawerAfterPrint = 0;
    devMode.CheckPrinterId = 1;
    devMode.PageMode = 1;
    lstrcpyW(setting.PaperName, L"Receipt 58 x 297");
    setting.PaperWidth = 58000;
    setting.PaperLength = 297000;
    setting.LeftMargin = 2000;
    setting.TopMargin = 3000;
    setting.RightMargin = 2000;
    setting.BottomMargin = 3000;
    setting.TemplateDevMode = NULL;
    setting.OutDevMode = NULL;
    return sample;
}

MessageBoxWatcher::MessageBoxWatcher(int answer) : answer_(answer) {
    // The pointer is set before the hook is installed so the hook never sees a box without a
    // watcher. The hook covers only this thread, so no module handle is passed.
    activeWatcher = this;
    hook_ = SetWindowsHookExW(WH_CBT, HookProc, NULL, GetCurrentThreadId());
}

MessageBoxWatcher::~MessageBoxWatcher() {
    if (hook_ != NULL) {
        UnhookWindowsHookEx(hook_);
    }
    activeWatcher = nullptr;
}

LRESULT CALLBACK MessageBoxWatcher::HookProc(int code, WPARAM wParam, LPARAM lParam) {
    // On HCBT_ACTIVATE, wParam is the window about to be activated. "#32770" is the dialog class
    // name.
    if (code == HCBT_ACTIVATE && activeWatcher != nullptr) {
        HWND window = reinterpret_cast<HWND>(wParam);
        WCHAR className[16] = L"";
        GetClassNameW(window, className, 16);
        // A message box is a dialog whose text sits in the static control 0xFFFF.
        if (lstrcmpW(className, L"#32770") == 0 && GetDlgItem(window, 0xFFFF) != NULL) {
            activeWatcher->Record(window);
        }
    }
    // The event is always passed on to the next hook, so the box still activates normally.
    return CallNextHookEx(NULL, code, wParam, lParam);
}

void MessageBoxWatcher::Record(HWND box) {
    ShownBox shown;
    WCHAR text[1024] = L"";
    GetWindowTextW(box, text, 1024);
    shown.Caption = text;
    // The buffer is cleared so that a failed read of the message text does not leave the caption
    // in Text.
    text[0] = L'\0';
    GetDlgItemTextW(box, 0xFFFF, text, 1024);
    shown.Text = text;
    shown.Owner = GetWindow(box, GW_OWNER);
    // Scans the standard ids from IDOK (1) to IDCONTINUE (11) in ascending order, keeping only
    // Button-class controls; this scan is what orders Buttons.
    for (int id = IDOK; id <= IDCONTINUE; ++id) {
        HWND item = GetDlgItem(box, id);
        WCHAR itemClass[16] = L"";
        if (item != NULL && GetClassNameW(item, itemClass, 16) &&
            lstrcmpiW(itemClass, L"Button") == 0) {
            shown.Buttons.push_back(id);
        }
    }
    // For a box with IDYES (6) and IDNO (7) and answer_ IDOK, the answer is IDYES, the first
    // button. With answer_ IDNO it is IDNO. A box with no buttons gets IDCANCEL.
    int answer = shown.Buttons.empty() ? IDCANCEL : shown.Buttons.front();
    for (int id : shown.Buttons) {
        if (id == answer_) {
            answer = id;
        }
    }
    boxes_.push_back(shown);
    // The click is posted rather than sent, so the box handles it from its own message loop once
    // activation has finished, and closes with that id.
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), 0);
}

} // namespace testhost
