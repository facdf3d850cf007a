// The plug-in's small internal helpers: driver file paths and the text converters.
#include <gtest/gtest.h>
#include <string>
#include "DriverDirectory.h"
#include "TextConvert.h"

namespace {

// The join puts "\3\" between the folder and the file name.
TEST(DriverFilePath, JoinsTheFolderAndTheFileName) {
    WCHAR path[MAX_PATH];
    EXPECT_TRUE(JoinDriverFilePath(L"C:\\windows\\system32\\spool\\drivers\\w32x86",
                                   L"KavriSTR.DLL", path));
    EXPECT_STREQ(path, L"C:\\windows\\system32\\spool\\drivers\\w32x86\\3\\KavriSTR.DLL");
}

TEST(DriverFilePath, RefusesAPathThatDoesNotFit) {
    // "\3\" and "Kavri.set" add 12 characters; 259 characters and the terminator fill the buffer.
    const std::wstring fits(247, L'd');
    // One character more than fits makes the join fail and leave an empty string in the buffer.
    const std::wstring tooLong(248, L'd');
    WCHAR path[MAX_PATH];
    EXPECT_TRUE(JoinDriverFilePath(fits.c_str(), L"Kavri.set", path));
    EXPECT_EQ(lstrlenW(path), 259);
    EXPECT_FALSE(JoinDriverFilePath(tooLong.c_str(), L"Kavri.set", path));
    EXPECT_STREQ(path, L"");
}

TEST(DriverFilePath, FindsTheSpoolersDriverFolder) {
    WCHAR path[MAX_PATH];
    // The folder comes from the spooler, and the comparison ignores case.
    ASSERT_TRUE(BuildDriverFilePath(L"KavriIMG.DLL", path));
    EXPECT_STRCASEEQ(std::string(path, path + lstrlenW(path)).c_str(),
                     "C:\\windows\\system32\\spool\\drivers\\w32x86\\3\\KavriIMG.DLL");
}

TEST(TextConvert, AnEmptyNameGivesOneTerminator) {
    WCHAR wide[4] = {L'#', L'#', L'#', L'#'};
    // An empty name writes just the terminator and returns the destination.
    EXPECT_EQ(AnsiToWide(wide, ""), wide);
    EXPECT_EQ(wide[0], L'\0');
    EXPECT_EQ(wide[1], L'#');
}

TEST(TextConvert, AFullPaperNameFitsInThirtyTwoCharacters) {
    // 31 characters plus the terminator fill wide[0..31]; the sentinel at wide[32] shows nothing
    // is written past them.
    const char name[32] = "Receipt paper 58 x 297 mm roll.";
    ASSERT_EQ(lstrlenA(name), 31);
    WCHAR wide[33];
    wide[32] = L'#';
    AnsiToWide(wide, name);
    EXPECT_STREQ(wide, L"Receipt paper 58 x 297 mm roll.");
    EXPECT_EQ(wide[32], L'#');
}

TEST(TextConvert, WideToAnsiIsTheReverse) {
    CHAR ansi[16];
    // Returns its destination, as AnsiToWide does.
    EXPECT_EQ(WideToAnsi(ansi, L"Custom Paper"), ansi);
    EXPECT_STREQ(ansi, "Custom Paper");
}

} // namespace
