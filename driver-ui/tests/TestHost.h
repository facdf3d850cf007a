#pragma once
// A driver user-interface host for the tests: it installs the driver's resource libraries where
// the plug-in looks for them, loads the built KavriUI.dll, owns settings records of the host's
// 32-bit layout and watches the message boxes that appear, closing them so that no test blocks.
#include <windows.h>
#include <commctrl.h>
#include <memory>
#include <string>
#include <vector>
#include "PageProvider.h"
#include "SettingsRecord.h"

namespace testhost {

// Windows paths of the built files.
std::wstring BuiltPluginPath();        // KavriUI.dll
std::wstring BuiltStringLibraryPath(); // KavriSTR.DLL
std::wstring BuiltImageLibraryPath();  // KavriIMG.DLL
// A built test file in the tests' output folder, by file name.
std::wstring BuiltTestFilePath(const wchar_t* fileName);

// The "3" folder of the printer driver directory, created when missing.
std::wstring DriverLibraryFolder();
// Copies a file into the "3" folder under the given name, replacing what is there.
bool InstallDriverFile(const std::wstring& source, const wchar_t* name);
// Removes a file from the "3" folder; true when it is gone.
bool RemoveDriverFile(const wchar_t* name);
bool DriverFileExists(const wchar_t* name);
// Both resource libraries, as built.
bool InstallResourceLibraries();

// The title that the built KavriSTR.DLL gives the page.
extern const wchar_t* const PageTitle;

// The plug-in, loaded with LoadLibraryW and unloaded with FreeLibrary when this goes away.
class Plugin {
  public:
    Plugin();
    ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    bool Loaded() const { return module_ != NULL; }
    HMODULE Module() const { return module_; }
    DWORD LoadError() const { return loadError_; }
    void Unload();

    decltype(&::GetDOCUICallBack) GetDOCUICallBack = nullptr;
    decltype(&::GetDlgInfomation) GetDlgInfomation = nullptr;
    decltype(&::GetNextPage) GetNextPage = nullptr;
    decltype(&::GetNextPageOfType) GetNextPageOfType = nullptr;
    decltype(&::GetPageAtIndex) GetPageAtIndex = nullptr;
    decltype(&::GetPageAtTitle) GetPageAtTitle = nullptr;
    decltype(&::GetPageCount) GetPageCount = nullptr;
    decltype(&::Reset) Reset = nullptr;
    decltype(&::SetUISetting) SetUISetting = nullptr;

  private:
    HMODULE module_ = NULL;
    DWORD loadError_ = 0;
};

// A settings record of a 58 mm printer with its paper data, at a fixed address so that the
// record's pointers stay valid: MaxPaperWidth 58000, MaxPaperLength 300000, three papers, the
// DEVMODE 220 + 844 bytes with patterned driver data, the reserved ranges filled with 0xA5,
// ModeFlags 0x01, no printer handle, no template and no output DEVMODE.
struct SampleSetting {
    UISetting Setting;
    PrinterCaps Caps;
    PaperInfo Papers[3];
};
std::unique_ptr<SampleSetting> MakeSample58mmSetting();

// The byte pattern of the sample's driver data at private offset i.
BYTE SampleDriverByte(size_t i);

// One message box as it was shown.
struct ShownBox {
    std::wstring Caption;
    std::wstring Text;
    HWND Owner = NULL;
    std::vector<int> Buttons; // ids of the push buttons, in ascending order
};

// Records and closes every message box that the current thread shows while this lives. A box is
// answered with the given button, or with its first button when it has not that one.
class MessageBoxWatcher {
  public:
    explicit MessageBoxWatcher(int answer = IDOK);
    ~MessageBoxWatcher();
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

    const std::vector<ShownBox>& Boxes() const { return boxes_; }
    void Clear() { boxes_.clear(); }

  private:
    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);
    void Record(HWND box);

    HHOOK hook_ = NULL;
    int answer_;
    std::vector<ShownBox> boxes_;
};

} // namespace testhost
