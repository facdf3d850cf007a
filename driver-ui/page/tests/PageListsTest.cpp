// The list handlers: a choice in a list goes into the record at once, after the change notice.
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <string>
#include "PageIds.h"
#include "SamplePageTest.h"
#include "PageStrings.h"

namespace {

// Drives the page's list handlers after a fill and checks what each choice writes into the record,
// when the sheet's change notice arrives, and what the page refreshes. Choose selects an item and
// lets the page handle it; the tests then read the record through the fixture's accessors and
// count the notices. Show is hidden here so that the count starts at zero after the fill, whose
// own texts in the size edits already raise notices. The expectations show that the notice comes
// before the record is written and that each choice raises one notice.
class PageLists : public SamplePageTest {
  protected:
    // Counts only the change notices of the test's own actions.
    PageSheet& Show() {
        SamplePageTest::Show().ResetChangeNotices();
        return *sheet_;
    }
};

TEST_F(PageLists, PrintMethodGoesIntoTheRecordAfterTheNotice) {
    PageSheet& page = Show();
    const std::wstring description = page.Text(IDC_MODE_TEXT);
    INT32 atNotice = -1;
    // The callback records PrintMethod at the moment of the notice, which shows the order: notice
    // first, record second.
    page.OnChangeNotice = [&] { atNotice = Driver().PrintMethod; };

    page.Choose(IDC_PRINT_METHOD, 1);
    EXPECT_EQ(atNotice, 0) << "the sheet hears of the change before the record has it";
    EXPECT_EQ(Driver().PrintMethod, 1);
    EXPECT_EQ(page.Text(IDC_PRINT_METHOD_TEXT), PageString[IDS_METHOD_PRINTER_FONT]);
    page.Choose(IDC_PRINT_METHOD, 0);
    EXPECT_EQ(Driver().PrintMethod, 0);
    EXPECT_EQ(page.Text(IDC_PRINT_METHOD_TEXT), PageString[IDS_METHOD_BITMAP]);
    EXPECT_EQ(page.ChangeNotices(), 2);
    // Changing the print method leaves the mode description as it was.
    EXPECT_EQ(page.Text(IDC_MODE_TEXT), description);
}

TEST_F(PageLists, ModeSwitchesThePageModeControls) {
    SetFormName(Setting(), L"Custom Paper");
    Dm().dmPaperSize = DMPAPER_USER;
    Dm().dmPaperWidth = 500;
    Dm().dmPaperLength = 1200;
    Driver().SavePaper = 0;
    PageSheet& page = Show();
    const int seven[] = {IDC_PAGE_MODE_FRAME, IDC_SAVE_PAPER, IDC_CUSTOM_PAPER, IDC_CUSTOM_WIDTH,
                         IDC_CUSTOM_LENGTH,   IDC_WIDTH_BAR,  IDC_LENGTH_BAR};

    page.Choose(IDC_MODE, 1);
    // Item 1 is line mode and writes PageMode 0; all seven page-mode controls go off, while the
    // custom box keeps its tick.
    EXPECT_EQ(Driver().PageMode, 0);
    for (int id : seven) {
        EXPECT_FALSE(page.Enabled(id)) << id;
    }
    EXPECT_TRUE(page.Ticked(IDC_CUSTOM_PAPER));
    EXPECT_EQ(page.Text(IDC_MODE_TEXT), PageString[IDS_LINE_MODE]);

    page.Choose(IDC_MODE, 0);
    // Item 0 writes PageMode 1 and, with custom paper, turns all seven on again; 500 and 1200
    // tenths give the 50 mm and 120 mm in the description.
    EXPECT_EQ(Driver().PageMode, 1);
    for (int id : seven) {
        EXPECT_TRUE(page.Enabled(id)) << id;
    }
    EXPECT_EQ(page.Text(IDC_MODE_TEXT),
              std::wstring(PageString[IDS_PAGE_MODE]) + L",自定义纸张大小,纸宽:50mm,纸长:120mm");
    EXPECT_EQ(page.ChangeNotices(), 2);
}

TEST_F(PageLists, ModeWithoutCustomPaperLeavesTheSizeControlsOff) {
    PageSheet& page = Show();
    page.Choose(IDC_MODE, 1);
    page.Choose(IDC_MODE, 0);
    // Without custom paper, returning to page mode enables only the three page controls, and the
    // size controls stay off.
    for (int id : {IDC_PAGE_MODE_FRAME, IDC_SAVE_PAPER, IDC_CUSTOM_PAPER}) {
        EXPECT_TRUE(page.Enabled(id)) << id;
    }
    for (int id : {IDC_CUSTOM_WIDTH, IDC_CUSTOM_LENGTH, IDC_WIDTH_BAR, IDC_LENGTH_BAR}) {
        EXPECT_FALSE(page.Enabled(id)) << id;
    }
}

// The resolution rows; the page's list has one item, so the test adds three to reach the others.
TEST_F(PageLists, ResolutionWritesItsPairAndLeavesTheFields) {
    // 300 by 300 differs from every row, so even the first choice must show a write.
    Dm().dmPrintQuality = 300;
    Dm().dmYResolution = 300;
    const DWORD fields = Dm().dmFields;
    PageSheet& page = Show();
    for (const wchar_t* item : {L"203X101", L"68X203", L"68X101"}) {
        SendDlgItemMessageW(page.Page(), IDC_RESOLUTION, CB_ADDSTRING, 0,
                            reinterpret_cast<LPARAM>(item));
    }
    const struct {
        int item;
        SHORT quality, y;
    } rows[] = {{0, 203, 203}, {1, 203, 101}, {2, 68, 203}, {3, 68, 101}, {-1, 203, 203}};
    for (const auto& row : rows) {
        page.Choose(IDC_RESOLUTION, row.item);
        EXPECT_EQ(Dm().dmPrintQuality, row.quality) << row.item;
        EXPECT_EQ(Dm().dmYResolution, row.y) << row.item;
    }
    // The pair is written without touching dmFields, and each of the five choices raises one
    // notice.
    EXPECT_EQ(Dm().dmFields, fields);
    EXPECT_EQ(page.ChangeNotices(), 5);
}

TEST_F(PageLists, ListedPaperGoesIntoTheRecord) {
    sample_->Papers[1].Width = 58099; // truncated, not rounded
    Dm().dmFields = DM_ORIENTATION | DM_PAPERLENGTH;
    Driver().SavePaper = 0;
    PageSheet& page = Show();
    page.Choose(IDC_PAPER_SIZE, 1);

    EXPECT_STREQ(Dm().dmFormName, L"Receipt 58 x 210");
    // Choosing a listed paper sets DM_PAPERSIZE and DM_FORMNAME, clears DM_PAPERLENGTH and keeps
    // DM_ORIENTATION.
    EXPECT_EQ(Dm().dmFields, static_cast<DWORD>(DM_ORIENTATION | DM_PAPERSIZE | DM_FORMNAME));
    EXPECT_EQ(Dm().dmPaperSize, DMPAPER_A4);
    // Tenths come from the paper's micrometres divided by 100 and truncated, so 58099 gives 580
    // and 210000 gives 2100; the setting keeps the micrometres unchanged.
    EXPECT_EQ(Dm().dmPaperWidth, 580);
    EXPECT_EQ(Dm().dmPaperLength, 2100);
    EXPECT_STREQ(Setting().PaperName, L"Receipt 58 x 210");
    EXPECT_EQ(Setting().PaperWidth, 58099);
    EXPECT_EQ(Setting().PaperLength, 210000);
    EXPECT_EQ(Setting().LeftMargin, 2000);
    EXPECT_EQ(Setting().TopMargin, 3000);
    EXPECT_EQ(Setting().RightMargin, 2099);
    EXPECT_EQ(Setting().BottomMargin, 3000);
    EXPECT_EQ(page.Text(IDC_MODE_TEXT),
              std::wstring(PageString[IDS_PAGE_MODE]) + L",纸张大小:Receipt 58 x 210");
    EXPECT_EQ(page.ChangeNotices(), 1);
}

TEST_F(PageLists, PaperNameOf31CharactersIsCopiedWhole) {
    std::strcpy(sample_->Papers[2].Name, "Receipt roll 58 mm x 100 mm XYZ");
    PageSheet& page = Show();
    page.Choose(IDC_PAPER_SIZE, 2);
    // 31 characters plus the terminator fill the 32-character dmFormName, so the name is copied
    // without being cut.
    EXPECT_STREQ(Dm().dmFormName, L"Receipt roll 58 mm x 100 mm XYZ");
    EXPECT_STREQ(Setting().PaperName, L"Receipt roll 58 mm x 100 mm XYZ");
}

TEST_F(PageLists, EmptyPaperListWritesNothingButRefreshesTheDescription) {
    sample_->Caps.PaperCount = 0;
    PageSheet& page = Show();
    // A stale text is planted so the test can see the description being rewritten, while the
    // record copy shows that nothing was written.
    SetDlgItemTextW(page.Page(), IDC_MODE_TEXT, L"stale");
    const testhost::SampleSetting before = *sample_;
    page.Choose(IDC_PAPER_SIZE, 0);
    EXPECT_EQ(std::memcmp(&before, sample_.get(), sizeof before), 0);
    EXPECT_NE(page.Text(IDC_MODE_TEXT), L"stale");
}

} // namespace
