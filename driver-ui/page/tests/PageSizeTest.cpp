// The custom size edits and their spin bars, the check boxes and the maker's button, driven as a
// user drives them: typing, leaving an edit, the bars' arrows and thumb, clicks.
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <string>
#include "MakerUrl.h"
#include "PageIds.h"
#include "SamplePageTest.h"
#include "PageStrings.h"

namespace {

// Every expected description begins with this page mode text.
const std::wstring PageMode = PageString[IDS_PAGE_MODE];

// Builds the description the page shows for a custom paper, in millimetres. For example,
// CustomText(50, 120) is the text for the fixture's own record.
std::wstring CustomText(int width, int length) {
    return PageMode + L",自定义纸张大小,纸宽:" + std::to_wstring(width) + L"mm,纸长:" +
           std::to_wstring(length) + L"mm";
}

// A 58 x 300 mm printer whose record holds a custom 50 x 120 mm paper, without paper saving.
class PageSize : public SamplePageTest {
  protected:
    // DEVMODE sizes are in tenths of a millimetre, so 500 and 1200 give the 50 x 120 mm paper that
    // the descriptions expect.
    PageSize() {
        SetFormName(Setting(), L"Custom Paper");
        Dm().dmPaperSize = DMPAPER_USER;
        Dm().dmPaperWidth = 500;
        Dm().dmPaperLength = 1200;
        Driver().SavePaper = 0;
    }
    void SetUp() override {
        // The page is shown in SetUp rather than the constructor, so that a failed ASSERT here
        // stops the test before its body runs.
        Show();
        ASSERT_TRUE(sheet_->Shown());
        ASSERT_TRUE(sheet_->Ticked(IDC_CUSTOM_PAPER));
        // Notices raised while the page initialises are dropped, so each test counts only its own.
        sheet_->ResetChangeNotices();
    }
    PageSheet& Page() { return *sheet_; }
};

// One case of typing into a size edit and then leaving it.
struct LeaveCase {
    const char* name;
    int edit;
    const wchar_t* typed;
    const wchar_t* shown; // the edit's text after leaving it
    int position;         // the bar's
};

class LeavingAnEdit : public PageSize, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingAnEdit, ClampsTheNumberAndMovesTheBar) {
    const LeaveCase& c = GetParam();
    // Width cases pair the typed width with the fixture's 120 mm length. Length cases pair the
    // typed length with the 50 mm width.
    const bool width = c.edit == IDC_CUSTOM_WIDTH;
    const int bar = width ? IDC_WIDTH_BAR : IDC_LENGTH_BAR;
    // The record is copied whole, so the byte comparison at the end shows that leaving an edit
    // changes the page but not the record.
    const testhost::SampleSetting before = *sample_;
    Page().Type(c.edit, c.typed);
    Page().FocusAway();
    EXPECT_EQ(Page().Text(c.edit), c.shown);
    EXPECT_EQ(Page().BarPosition(bar), c.position);
    EXPECT_EQ(Page().Text(IDC_MODE_TEXT),
              width ? CustomText(c.position, 120) : CustomText(50, c.position));
    EXPECT_GE(Page().ChangeNotices(), 1);
    EXPECT_EQ(std::memcmp(&before, sample_.get(), sizeof before), 0) << "the record waits";
}

// Width is clamped to 20 to 58 and length to 30 to 300. An empty width becomes 20 and 99 becomes
// 58, while -5 and letters become 30. In range, "050" stays as typed while the bar reads 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeavingAnEdit,
    ::testing::Values(LeaveCase{"EmptyWidth", IDC_CUSTOM_WIDTH, L"", L"20", 20},
                      LeaveCase{"WidthAbove", IDC_CUSTOM_WIDTH, L"99", L"58", 58},
                      LeaveCase{"WidthWithin", IDC_CUSTOM_WIDTH, L"45", L"45", 45},
                      LeaveCase{"NegativeLength", IDC_CUSTOM_LENGTH, L"-5", L"30", 30},
                      LeaveCase{"LetterLength", IDC_CUSTOM_LENGTH, L"abc", L"30", 30},
                      LeaveCase{"LeadingZero", IDC_CUSTOM_LENGTH, L"050", L"050", 50},
                      LeaveCase{"LengthAbove", IDC_CUSTOM_LENGTH, L"999", L"300", 300}),
    [](const auto& info) { return std::string(info.param.name); });

// Typing alone marks the sheet changed, but the number is taken only when the edit is left: the
// bar stays at 50 and the description keeps its old text.
TEST_F(PageSize, TypingAloneLeavesBarAndDescription) {
    const std::wstring description = Page().Text(IDC_MODE_TEXT);
    Page().Type(IDC_CUSTOM_WIDTH, L"33");
    EXPECT_EQ(Page().BarPosition(IDC_WIDTH_BAR), 50);
    EXPECT_EQ(Page().Text(IDC_MODE_TEXT), description);
    EXPECT_GE(Page().ChangeNotices(), 1);
}

// The bars as spin controls: (edit text, request, thumb) -> number in bar and edit.
struct SpinCase {
    // One case of typing a number and then sending the bar one scroll request.
    const char* name;
    int bar;
    const wchar_t* typed;
    int request;
    int thumb;
    int number;
};

class Spinning : public PageSize, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(Spinning, StepsTheClampedNumber) {
    const SpinCase& c = GetParam();
    const int edit = c.bar == IDC_WIDTH_BAR ? IDC_CUSTOM_WIDTH : IDC_CUSTOM_LENGTH;
    Page().Type(edit, c.typed);
    // Reset after typing, so only the notices caused by the scroll are counted.
    Page().ResetChangeNotices();
    Page().Scroll(c.bar, c.request, c.thumb);
    EXPECT_EQ(Page().BarPosition(c.bar), c.number);
    EXPECT_EQ(Page().Text(edit), std::to_wstring(c.number));
    // The edit is rewritten even when the number stays; its EN_CHANGE marks the sheet.
    EXPECT_GE(Page().ChangeNotices(), 1);
}

// SB_LINEUP adds one and SB_LINEDOWN subtracts one, within each range. For example, 58 up stays
// 58, 45 up gives 46, and 5 is first clamped to 30 and then stepped to 31. The thumb is taken only
// on SB_THUMBPOSITION, so a drag to 77 keeps 120. A page request only clamps, so 999 becomes 300.
INSTANTIATE_TEST_SUITE_P(
    Cases, Spinning,
    ::testing::Values(SpinCase{"UpAtMaximum", IDC_WIDTH_BAR, L"58", SB_LINEUP, 0, 58},
                      SpinCase{"DownAtMinimum", IDC_WIDTH_BAR, L"20", SB_LINEDOWN, 0, 20},
                      SpinCase{"Up", IDC_WIDTH_BAR, L"45", SB_LINEUP, 0, 46},
                      SpinCase{"Down", IDC_LENGTH_BAR, L"120", SB_LINEDOWN, 0, 119},
                      SpinCase{"UpFromBelowTheRange", IDC_LENGTH_BAR, L"5", SB_LINEUP, 0, 31},
                      SpinCase{"ThumbReleased", IDC_LENGTH_BAR, L"120", SB_THUMBPOSITION, 77, 77},
                      SpinCase{"ThumbDragged", IDC_LENGTH_BAR, L"120", SB_THUMBTRACK, 77, 120},
                      SpinCase{"PageUpIgnored", IDC_LENGTH_BAR, L"999", SB_PAGEUP, 0, 300}),
    [](const auto& info) { return std::string(info.param.name); });

// One line up from the 50 mm width gives 51, and the released thumb sets the length to 150. Both
// reach the description without any edit being left.
TEST_F(PageSize, BarsMoveTheDescription) {
    Page().Scroll(IDC_WIDTH_BAR, SB_LINEUP);
    Page().Scroll(IDC_LENGTH_BAR, SB_THUMBPOSITION, 150);
    EXPECT_EQ(Page().Text(IDC_MODE_TEXT), CustomText(51, 150));
}

// The record is read straight after the click with no apply, so unticking writes it immediately. A
// length of 2970 tenths of a millimetre is 297 mm.
TEST_F(PageSize, UntickingCustomPaperAppliesTheListedPaperAtOnce) {
    Page().Click(IDC_CUSTOM_PAPER);
    EXPECT_FALSE(Page().Ticked(IDC_CUSTOM_PAPER));
    EXPECT_GE(Page().ChangeNotices(), 1);
    for (int id : {IDC_CUSTOM_WIDTH, IDC_CUSTOM_LENGTH, IDC_WIDTH_BAR, IDC_LENGTH_BAR}) {
        EXPECT_FALSE(Page().Enabled(id)) << id;
    }
    EXPECT_EQ(Dm().dmPaperSize, DMPAPER_A4);
    EXPECT_STREQ(Dm().dmFormName, L"Receipt 58 x 297");
    EXPECT_EQ(Dm().dmPaperLength, 2970);
    EXPECT_EQ(Page().Text(IDC_MODE_TEXT), PageMode + L",纸张大小:Receipt 58 x 297");

    // Ticking again switches the size controls on and writes nothing.
    const testhost::SampleSetting before = *sample_;
    Page().ResetChangeNotices();
    Page().Click(IDC_CUSTOM_PAPER);
    EXPECT_TRUE(Page().Ticked(IDC_CUSTOM_PAPER));
    // Exactly one notice is expected here, while unticking is only required to give at least one.
    EXPECT_EQ(Page().ChangeNotices(), 1);
    for (int id : {IDC_CUSTOM_WIDTH, IDC_CUSTOM_LENGTH, IDC_WIDTH_BAR, IDC_LENGTH_BAR}) {
        EXPECT_TRUE(Page().Enabled(id)) << id;
    }
    EXPECT_EQ(std::memcmp(&before, sample_.get(), sizeof before), 0);
    EXPECT_EQ(Page().Text(IDC_MODE_TEXT), CustomText(50, 120));
}

// The fixture sets SavePaper to 0, so one click ticks the box. The description changes at once,
// but the record keeps 0.
TEST_F(PageSize, PaperSavingRefreshesTheDescription) {
    Page().Click(IDC_SAVE_PAPER);
    EXPECT_EQ(Page().ChangeNotices(), 1);
    EXPECT_EQ(Page().Text(IDC_MODE_TEXT), CustomText(50, 120) + L"," + PageString[IDS_SAVE_PAPER]);
    EXPECT_EQ(sample_->Setting.DevMode.SavePaper, 0) << "written on apply only";
}

// Each box is clicked twice and so ends in its starting state. That gives four notices, and the
// record still holds the fixture's drawer 0 and check ID 1.
TEST_F(PageSize, OptionBoxesSwapTheirExplanations) {
    const std::wstring description = Page().Text(IDC_MODE_TEXT);
    Page().Click(IDC_OPEN_DRAWER);
    EXPECT_EQ(Page().Text(IDC_DRAWER_TEXT), PageString[IDS_OPEN_DRAWER]);
    Page().Click(IDC_OPEN_DRAWER);
    EXPECT_EQ(Page().Text(IDC_DRAWER_TEXT), PageString[IDS_KEEP_DRAWER_SHUT]);
    Page().Click(IDC_CHECK_PRINTER_ID);
    EXPECT_EQ(Page().Text(IDC_PRINTER_ID_TEXT), PageString[IDS_NO_CHECK_ID]);
    Page().Click(IDC_CHECK_PRINTER_ID);
    EXPECT_EQ(Page().Text(IDC_PRINTER_ID_TEXT), PageString[IDS_CHECK_ID]);
    EXPECT_EQ(Page().ChangeNotices(), 4);
    EXPECT_EQ(Page().Text(IDC_MODE_TEXT), description);
    EXPECT_EQ(sample_->Setting.DevMode.OpenDrawerAfterPrint, 0);
    EXPECT_EQ(sample_->Setting.DevMode.CheckPrinterId, 1);
}

// The maker's button opens the build's web address with the program the system has for web
// addresses: here, for the length of the test, a command that writes what it was given into a file.
class WebAddressHandler {
  public:
    // RegCreateKeyExW opens the key if it exists and creates it otherwise. The value with a NULL
    // name is the key's default value, which holds the command line.
    explicit WebAddressHandler(const std::wstring& command) {
        RegCreateKeyExW(HKEY_CLASSES_ROOT, Key, 0, NULL, 0, KEY_READ | KEY_WRITE, NULL, &key_,
                        NULL);
        // The previous default value is saved so the destructor can put it back. If there was no
        // value, the destructor deletes the one set here instead.
        DWORD size = sizeof saved_;
        hadValue_ = RegQueryValueExW(key_, NULL, NULL, NULL, reinterpret_cast<BYTE*>(saved_),
                                     &size) == ERROR_SUCCESS;
        Set(command.c_str());
    }
    ~WebAddressHandler() {
        if (hadValue_) {
            Set(saved_);
        } else {
            RegDeleteValueW(key_, NULL);
        }
        RegCloseKey(key_);
    }

  private:
    static constexpr const wchar_t* Key = L"http\\shell\\open\\command";
    void Set(const wchar_t* value) {
        // The size is given in bytes and includes the terminating null, as REG_SZ expects.
        RegSetValueExW(key_, NULL, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                       static_cast<DWORD>((lstrlenW(value) + 1) * sizeof(wchar_t)));
    }
    HKEY key_ = NULL;
    bool hadValue_ = false;
    wchar_t saved_[1024] = L"";
};

// Polls every 200 ms for up to a minute, pumping the sheet each time, and returns an empty string
// on timeout. The sharing flags let the file be opened while the command may still hold it. An
// empty read is retried, because the file can exist before anything is written to it.
std::string ReadWhenWritten(const PageSheet& page, const std::wstring& path) {
    for (int waited = 0; waited < 60000; waited += 200) {
        page.Pump();
        Sleep(200);
        HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  NULL, OPEN_EXISTING, 0, NULL);
        if (file != INVALID_HANDLE_VALUE) {
            char bytes[256] = {};
            DWORD read = 0;
            // One byte is kept back so the zeroed buffer always ends as a C string.
            ReadFile(file, bytes, sizeof bytes - 1, &read, NULL);
            CloseHandle(file);
            if (read > 0) {
                return bytes;
            }
        }
    }
    return {};
}

// The shell replaces %1 with the address, and echo writes it into the file. The test then checks
// that the click neither marks the sheet nor changes the record.
TEST_F(PageSize, MakerButtonOpensTheWebAddress) {
    const std::wstring opened = testhost::BuiltTestFilePath(L"opened-address.txt");
    // Deleted first, so that a file left over from an earlier run cannot end the wait.
    DeleteFileW(opened.c_str());
    WebAddressHandler handler(L"C:\\windows\\system32\\cmd.exe /c echo %1> \"" + opened + L"\"");

    const testhost::SampleSetting before = *sample_;
    Page().Click(IDC_MAKER_LINK);
    const std::string written = ReadWhenWritten(Page(), opened);
    EXPECT_NE(written.find(KAVRI_MAKER_URL), std::string::npos) << written;
    EXPECT_EQ(Page().ChangeNotices(), 0);
    EXPECT_EQ(std::memcmp(&before, sample_.get(), sizeof before), 0);
}

} // namespace
