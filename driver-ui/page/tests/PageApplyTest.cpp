// Applying the page through the sheet: what the record holds afterwards on each path, the
// printer's defaults on request, and the whole road from ticking the custom size to the output
// DEVMODE of the apply callback.
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include "PageIds.h"
#include "SamplePageTest.h"
#include "PageStrings.h"
#include "TestPrinter.h"

namespace {

constexpr DWORD HostFields = DM_ORIENTATION | DM_COPIES | DM_PRINTQUALITY | DM_YRESOLUTION;
constexpr DWORD PaperFields = DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_FORMNAME;

class PageApply : public SamplePageTest {
  protected:
    void ExpectUserPaper(SHORT width, SHORT length) {
        EXPECT_EQ(Dm().dmPaperSize, DMPAPER_USER);
        EXPECT_EQ(Dm().dmPaperWidth, width);
        EXPECT_EQ(Dm().dmPaperLength, length);
        EXPECT_STREQ(Dm().dmFormName, L"Custom Paper");
        EXPECT_EQ(Dm().dmFields & PaperFields,
                  static_cast<DWORD>(DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH));
        EXPECT_EQ(Dm().dmFields & ~PaperFields, HostFields);
    }
    // The listed paper's copy in the record, as the sample has it.
    void ExpectListedPaperCopyUntouched() {
        EXPECT_STREQ(Setting().PaperName, L"Receipt 58 x 297");
        EXPECT_EQ(Setting().PaperWidth, 58000);
        EXPECT_EQ(Setting().PaperLength, 297000);
        EXPECT_EQ(Setting().LeftMargin, 2000);
        EXPECT_EQ(Setting().TopMargin, 3000);
        EXPECT_EQ(Setting().RightMargin, 2000);
        EXPECT_EQ(Setting().BottomMargin, 3000);
    }
};

TEST_F(PageApply, LineModeStoresTheLargestPaperAndRefillsThePage) {
    Driver().SavePaper = 0;
    Driver().OpenDrawerAfterPrint = 0;
    Driver().CheckPrinterId = 1;
    PageSheet& page = Show();
    page.Choose(IDC_MODE, 1);
    page.Click(IDC_OPEN_DRAWER);
    page.Click(IDC_CHECK_PRINTER_ID);
    page.Apply();

    ExpectUserPaper(580, 3000);
    EXPECT_EQ(Driver().PageMode, 0);
    EXPECT_EQ(Driver().SavePaper, 1);
    EXPECT_EQ(Driver().OpenDrawerAfterPrint, 1);
    EXPECT_EQ(Driver().CheckPrinterId, 0);
    ExpectListedPaperCopyUntouched();

    // The page shows what was stored.
    EXPECT_EQ(page.Selection(IDC_MODE), 1);
    EXPECT_TRUE(page.Ticked(IDC_CUSTOM_PAPER));
    EXPECT_EQ(page.Text(IDC_CUSTOM_WIDTH), L"58");
    EXPECT_EQ(page.Text(IDC_CUSTOM_LENGTH), L"300");
    EXPECT_TRUE(page.Ticked(IDC_SAVE_PAPER));
    EXPECT_TRUE(page.Ticked(IDC_OPEN_DRAWER));
    EXPECT_EQ(page.Text(IDC_DRAWER_TEXT), PageString[IDS_OPEN_DRAWER]);
    EXPECT_FALSE(page.Ticked(IDC_CHECK_PRINTER_ID));
    EXPECT_EQ(page.Text(IDC_PRINTER_ID_TEXT), PageString[IDS_NO_CHECK_ID]);
    for (int id : {IDC_PAGE_MODE_FRAME, IDC_SAVE_PAPER, IDC_CUSTOM_PAPER, IDC_CUSTOM_WIDTH}) {
        EXPECT_FALSE(page.Enabled(id)) << id;
    }
    EXPECT_EQ(page.Text(IDC_MODE_TEXT), PageString[IDS_LINE_MODE]);
}

TEST_F(PageApply, PageModeStoresTheBarsOfTheCustomSize) {
    Driver().SavePaper = 0;
    PageSheet& page = Show();
    page.Click(IDC_CUSTOM_PAPER);
    page.Type(IDC_CUSTOM_WIDTH, L"50");
    page.Type(IDC_CUSTOM_LENGTH, L"120");
    page.FocusAway();
    page.Click(IDC_SAVE_PAPER);
    page.Apply();
    ExpectUserPaper(500, 1200);
    EXPECT_EQ(Driver().SavePaper, 1);
    EXPECT_EQ(Driver().OpenDrawerAfterPrint, 0);
    EXPECT_EQ(Driver().CheckPrinterId, 1);
    ExpectListedPaperCopyUntouched();
    EXPECT_EQ(page.Text(IDC_CUSTOM_LENGTH), L"120") << "page mode is not re-filled";
}

TEST_F(PageApply, PageModeWithoutCustomSizeStoresTheListedPaper) {
    Dm().dmPaperSize = DMPAPER_A4;
    Dm().dmPaperWidth = 1;
    Dm().dmPaperLength = 1;
    Dm().dmFields = HostFields | DM_PAPERLENGTH;
    SetFormName(Setting(), L"Receipt 58 x 210");
    PageSheet& page = Show();
    page.Click(IDC_SAVE_PAPER); // unticks
    page.Apply();
    EXPECT_EQ(Dm().dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(Dm().dmPaperWidth, 580);
    EXPECT_EQ(Dm().dmPaperLength, 2100);
    EXPECT_STREQ(Dm().dmFormName, L"Receipt 58 x 210");
    EXPECT_EQ(Dm().dmFields, HostFields | DM_PAPERSIZE | DM_FORMNAME);
    EXPECT_STREQ(Setting().PaperName, L"Receipt 58 x 210");
    EXPECT_EQ(Setting().BottomMargin, 3000);
    EXPECT_EQ(Driver().SavePaper, 0);
}

// An apply that leaves the focus in the edit stores the bar, which has not heard of the typing.
TEST_F(PageApply, WidthStillBeingTypedIsNotStored) {
    PageSheet& page = Show();
    page.Click(IDC_CUSTOM_PAPER);
    page.Type(IDC_CUSTOM_WIDTH, L"30");
    page.Apply();
    EXPECT_EQ(GetFocus(), page.Item(IDC_CUSTOM_WIDTH));
    ExpectUserPaper(580, 1650);
}

// A printer whose largest paper is longer than the DEVMODE's 16 bits hold in tenths.
TEST_F(PageApply, LineModeOnAVeryLongPrinterStoresTheLongestTheFieldHolds) {
    sample_->Caps.MaxPaperLength = 5000000; // 5 m
    PageSheet& page = Show();
    EXPECT_EQ(page.Text(IDC_LENGTH_RANGE), L"(30-3276)");
    EXPECT_EQ(SendMessageW(page.Item(IDC_CUSTOM_LENGTH), EM_GETLIMITTEXT, 0, 0), 4);
    page.Choose(IDC_MODE, 1);
    page.Apply();
    ExpectUserPaper(580, 32767);
    EXPECT_EQ(page.Text(IDC_CUSTOM_LENGTH), L"3276");
}

// A length of four digits, on a printer that takes 1000 mm or more, survives leaving its edit.
TEST_F(PageApply, FourDigitLengthIsTypedReadAndStoredWhole) {
    sample_->Caps.MaxPaperLength = 2000000;
    PageSheet& page = Show();
    page.Click(IDC_CUSTOM_PAPER);
    page.Type(IDC_CUSTOM_LENGTH, L"1500");
    page.FocusAway();
    EXPECT_EQ(page.Text(IDC_CUSTOM_LENGTH), L"1500");
    EXPECT_EQ(page.BarPosition(IDC_LENGTH_BAR), 1500);
    page.Apply();
    ExpectUserPaper(580, 15000);
}

TEST_F(PageApply, PrinterDefaultsAreWrittenOnlyWhenTheFlagsAskForIt) {
    TestPrinter printer(L"Kavri Page Test Printer");
    ASSERT_NE(printer.Handle(), nullptr);
    Setting().hPrinter = printer.Handle();
    const std::vector<BYTE> before = printer.StoredDevMode();
    ASSERT_FALSE(before.empty());

    PageSheet& page = Show();
    page.Choose(IDC_MODE, 1);
    page.Apply();
    EXPECT_EQ(printer.StoredDevMode(), before) << "bit 0x04 clear";

    Setting().ModeFlags |= ModeSavePrinterDefaults;
    page.Apply();
    const std::vector<BYTE> after = printer.StoredDevMode();
    ASSERT_GE(after.size(), sizeof(DEVMODEW));
    const DEVMODEW* stored = reinterpret_cast<const DEVMODEW*>(after.data());
    EXPECT_EQ(stored->dmPaperSize, DMPAPER_USER);
    EXPECT_EQ(stored->dmPaperWidth, 580);
    EXPECT_EQ(stored->dmPaperLength, 3000);
    // The spooler keeps no form name whose field bit is clear, as line mode leaves it.
    EXPECT_EQ(stored->dmFields & PaperFields,
              static_cast<DWORD>(DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH));
}

// The user's whole road: tick the custom size, type a width, leave the edit, apply; then the
// host's apply callback hands the DEVMODE on.
TEST_F(PageApply, CustomSizeReachesTheOutputDevModeThroughTheCallback) {
    PageSheet& page = Show();
    if (page.ApplyEnabled()) {
        page.PressApplyButton();
    }
    ASSERT_FALSE(page.ApplyEnabled());

    page.Click(IDC_CUSTOM_PAPER);
    page.Type(IDC_CUSTOM_WIDTH, L"99");
    page.FocusAway();
    EXPECT_EQ(page.Text(IDC_CUSTOM_WIDTH), L"58");
    EXPECT_EQ(page.BarPosition(IDC_WIDTH_BAR), 58);
    page.Scroll(IDC_WIDTH_BAR, SB_LINEDOWN);
    EXPECT_EQ(page.Text(IDC_CUSTOM_WIDTH), L"57");
    EXPECT_TRUE(page.ApplyEnabled());
    page.PressApplyButton();
    EXPECT_FALSE(page.ApplyEnabled());
    ExpectUserPaper(570, 1650);

    // The host's own record for the callback, with an output DEVMODE of both parts.
    auto host = testhost::MakeSample58mmSetting();
    host->Setting.ModeFlags = ModeFillOutDevMode;
    std::vector<BYTE> out(sizeof(DriverDevMode), 0xEE);
    host->Setting.OutDevMode = reinterpret_cast<DEVMODEW*>(out.data());
    CPSUICBPARAM param = {};
    param.cbSize = sizeof param;
    param.Reason = CPSUICB_REASON_APPLYNOW;
    param.UserData = reinterpret_cast<ULONG_PTR>(&host->Setting);
    _CPSUICALLBACK callback = page.Plugin().GetDOCUICallBack();
    ASSERT_NE(callback, nullptr);
    EXPECT_EQ(callback(&param), CPSUICB_ACTION_ITEMS_APPLIED);
    EXPECT_EQ(param.Result, CPSUI_OK);
    EXPECT_EQ(std::memcmp(&host->Setting.DevMode, &Setting().DevMode, sizeof(DriverDevMode)), 0);
    EXPECT_EQ(std::memcmp(out.data(), &Setting().DevMode, sizeof(DriverDevMode)), 0);
    const DEVMODEW* merged = reinterpret_cast<const DEVMODEW*>(out.data());
    EXPECT_EQ(merged->dmPaperSize, DMPAPER_USER);
    EXPECT_EQ(merged->dmPaperWidth, 570);
    EXPECT_STREQ(merged->dmFormName, L"Custom Paper");
}

} // namespace
