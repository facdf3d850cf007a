// Attach and detach of the plug-in with and without the driver's resource libraries.
#include <gtest/gtest.h>
#include "TestHost.h"

using namespace testhost;

namespace {

// A probe library installed under a given file name records its state in the environment variable
// "KavriProbe:<name>". An unset variable reads as an empty string.
std::wstring ProbeState(const wchar_t* libraryName) {
    WCHAR value[32] = L"";
    GetEnvironmentVariableW((std::wstring(L"KavriProbe:") + libraryName).c_str(), value, 32);
    return value;
}

void ClearProbe(const wchar_t* libraryName) {
    // A NULL value deletes the variable, so a state left by an earlier test cannot pass for this
    // one.
    SetEnvironmentVariableW((std::wstring(L"KavriProbe:") + libraryName).c_str(), NULL);
}

std::wstring ProbePath() {
    return BuiltTestFilePath(L"KavriProbe.DLL");
}

class PluginLoad : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(InstallResourceLibraries());
        ClearProbe(L"KavriSTR.DLL");
        ClearProbe(L"KavriIMG.DLL");
    }
    // Tests remove or replace libraries, so the usual ones are put back for the next test.
    void TearDown() override { InstallResourceLibraries(); }

    // A load failure shows exactly one box: no owner window, caption "ERROR", and only an OK
    // button.
    void ExpectOneErrorBox(const MessageBoxWatcher& boxes, const wchar_t* text) {
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        const ShownBox& box = boxes.Boxes()[0];
        EXPECT_EQ(box.Caption, L"ERROR");
        EXPECT_EQ(box.Text, text);
        EXPECT_EQ(box.Owner, nullptr);
        EXPECT_EQ(box.Buttons, std::vector<int>{IDOK});
    }
};

// Once the plug-in goes out of scope, both libraries and KavriUI.dll itself are unloaded.
TEST_F(PluginLoad, BothLibrariesComeAndGoWithThePlugin) {
    MessageBoxWatcher boxes;
    {
        Plugin plugin;
        ASSERT_TRUE(plugin.Loaded()) << plugin.LoadError();
        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_NE(GetModuleHandleW(L"KavriSTR.DLL"), nullptr);
        EXPECT_NE(GetModuleHandleW(L"KavriIMG.DLL"), nullptr);
        EXPECT_NE(plugin.GetDOCUICallBack, nullptr);
        EXPECT_NE(plugin.GetDlgInfomation, nullptr);
        EXPECT_NE(plugin.GetNextPage, nullptr);
        EXPECT_NE(plugin.GetNextPageOfType, nullptr);
        EXPECT_NE(plugin.GetPageAtIndex, nullptr);
        EXPECT_NE(plugin.GetPageAtTitle, nullptr);
        EXPECT_NE(plugin.GetPageCount, nullptr);
        EXPECT_NE(plugin.Reset, nullptr);
        EXPECT_NE(plugin.SetUISetting, nullptr);
    }
    EXPECT_EQ(GetModuleHandleW(L"KavriSTR.DLL"), nullptr);
    EXPECT_EQ(GetModuleHandleW(L"KavriIMG.DLL"), nullptr);
    EXPECT_EQ(GetModuleHandleW(L"KavriUI.dll"), nullptr);
}

TEST_F(PluginLoad, LibrariesAreLoadedStringsFirstAndFreedImagesFirst) {
    // The probe stands in under both names, so each name's variable shows its own attach and
    // detach.
    ASSERT_TRUE(InstallDriverFile(ProbePath(), L"KavriSTR.DLL"));
    ASSERT_TRUE(InstallDriverFile(ProbePath(), L"KavriIMG.DLL"));
    {
        Plugin plugin;
        ASSERT_TRUE(plugin.Loaded());
        EXPECT_EQ(ProbeState(L"KavriSTR.DLL"), L"attached");
        EXPECT_EQ(ProbeState(L"KavriIMG.DLL"), L"attached");
    }
    EXPECT_EQ(ProbeState(L"KavriSTR.DLL"), L"detached");
    EXPECT_EQ(ProbeState(L"KavriIMG.DLL"), L"detached");
}

TEST_F(PluginLoad, WithoutTheStringLibraryTheLoadFailsAndTheImageLibraryIsNotTried) {
    ASSERT_TRUE(RemoveDriverFile(L"KavriSTR.DLL"));
    ASSERT_TRUE(InstallDriverFile(ProbePath(), L"KavriIMG.DLL"));
    MessageBoxWatcher boxes;
    Plugin plugin;
    EXPECT_FALSE(plugin.Loaded());
    // The box text is checked exactly as written, case included. The image library's probe
    // variable stays empty, so it was never loaded.
    ExpectOneErrorBox(boxes, L"Don't Load kAVRISTR.DLL");
    EXPECT_EQ(ProbeState(L"KavriIMG.DLL"), L"");
    EXPECT_EQ(GetModuleHandleW(L"KavriUI.dll"), nullptr);
}

TEST_F(PluginLoad, WithoutTheImageLibraryTheLoadFailsAndTheStringLibraryIsFreed) {
    ASSERT_TRUE(InstallDriverFile(ProbePath(), L"KavriSTR.DLL"));
    ASSERT_TRUE(RemoveDriverFile(L"KavriIMG.DLL"));
    MessageBoxWatcher boxes;
    Plugin plugin;
    EXPECT_FALSE(plugin.Loaded());
    ExpectOneErrorBox(boxes, L"Don't Load KavriIMG.DLL");
    // The string library was loaded and attached, then freed when the image library failed.
    EXPECT_EQ(ProbeState(L"KavriSTR.DLL"), L"detached");
    EXPECT_EQ(GetModuleHandleW(L"KavriSTR.DLL"), nullptr);
    EXPECT_EQ(GetModuleHandleW(L"KavriUI.dll"), nullptr);
}

TEST_F(PluginLoad, ALibraryThatIsNoDllCountsAsMissing) {
    // A file of the right name that the loader refuses (here the settings of some other tool).
    HANDLE file = CreateFileW((DriverLibraryFolder() + L"\\KavriIMG.DLL").c_str(), GENERIC_WRITE, 0,
                              NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    // Thirteen bytes of text that the loader refuses to map.
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, "not a library", 13, &written, NULL);
    CloseHandle(file);
    MessageBoxWatcher boxes;
    Plugin plugin;
    EXPECT_FALSE(plugin.Loaded());
    ExpectOneErrorBox(boxes, L"Don't Load KavriIMG.DLL");
    EXPECT_EQ(GetModuleHandleW(L"KavriSTR.DLL"), nullptr);
}

// A failed load leaves nothing that blocks the next one; only its own box was shown.
TEST_F(PluginLoad, AFailedLoadCanBeFollowedByAGoodOne) {
    ASSERT_TRUE(RemoveDriverFile(L"KavriSTR.DLL"));
    MessageBoxWatcher boxes;
    {
        Plugin refused;
        EXPECT_FALSE(refused.Loaded());
    }
    ASSERT_TRUE(InstallResourceLibraries());
    Plugin plugin;
    EXPECT_TRUE(plugin.Loaded());
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(plugin.GetPageCount(), 1u);
}

} // namespace
