// The settings page as the fill leaves it, for records of a 58 mm printer: lists, paper match,
// custom size, enable states, check boxes and explanation texts.
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include "PageIds.h"
#include "SamplePageTest.h"
#include "PageStrings.h"

namespace {

using testhost::SampleSetting;

// Checks the settings page as its fill leaves it, for a sample record of a 58 mm receipt printer.
// It covers the items and selection of each list, and how the record's form name and paper size
// pick a listed paper or mark the paper custom. It also covers the custom width and length in
// their edits, bars and range labels, which controls are enabled in page and line mode, and the
// check boxes with their explanation texts. Each test adjusts the record through the fixture's
// accessors before calling Show, which fills the page. The parameterised suites run one fill per
// case, and every expected text comes from PageString so the tests follow the string table.
const std::wstring PageMode = PageString[IDS_PAGE_MODE];
// The page-mode and save-paper texts are the pieces the mode description is built from; the
// expected descriptions below join them and the paper part with commas.
const std::wstring SavePaper = PageString[IDS_SAVE_PAPER];

using PageFill = SamplePageTest;

TEST_F(PageFill, SampleRecordFillsEveryControl) {
    PageSheet& page = Show();
    ASSERT_TRUE(page.Shown());
    EXPECT_TRUE(page.Boxes().Boxes().empty());

    ASSERT_EQ(page.ItemCount(IDC_PRINT_METHOD), 2);
    EXPECT_EQ(page.ItemText(IDC_PRINT_METHOD, 0), L"图形方式打印");
    EXPECT_EQ(page.ItemText(IDC_PRINT_METHOD, 1), L"硬字库打印");
    EXPECT_EQ(page.Selection(IDC_PRINT_METHOD), 0);
    // Selection 0 goes with the bitmap explanation; OptionFill shows that a non-zero PrintMethod
    // selects item 1 and the printer-font text instead.
    EXPECT_EQ(page.Text(IDC_PRINT_METHOD_TEXT), PageString[IDS_METHOD_BITMAP]);

    ASSERT_EQ(page.ItemCount(IDC_RESOLUTION), 1);
    EXPECT_EQ(page.ItemText(IDC_RESOLUTION, 0), L"203X203 DPI");
    EXPECT_EQ(page.Selection(IDC_RESOLUTION), 0);
    ASSERT_EQ(page.ItemCount(IDC_PAPER_SOURCE), 1);
    EXPECT_EQ(page.ItemText(IDC_PAPER_SOURCE, 0), PageString[IDS_PAPER_SOURCE]);
    EXPECT_EQ(page.Selection(IDC_PAPER_SOURCE), 0);

    // The sample papers appear in record order, and the record's form name matches the first, so
    // item 0 is selected.
    ASSERT_EQ(page.ItemCount(IDC_PAPER_SIZE), 3);
    EXPECT_EQ(page.ItemText(IDC_PAPER_SIZE, 0), L"Receipt 58 x 297");
    EXPECT_EQ(page.ItemText(IDC_PAPER_SIZE, 1), L"Receipt 58 x 210");
    EXPECT_EQ(page.ItemText(IDC_PAPER_SIZE, 2), L"Receipt 58 x 100");
    EXPECT_EQ(page.Selection(IDC_PAPER_SIZE), 0);

    // 58,000 and 300,000 micrometres: not custom, so the widest width and the middle length.
    EXPECT_EQ(page.Text(IDC_WIDTH_RANGE), L"(20-58)");
    EXPECT_EQ(page.Text(IDC_LENGTH_RANGE), L"(30-300)");
    EXPECT_EQ(page.BarMinimum(IDC_WIDTH_BAR), 20);
    EXPECT_EQ(page.BarMaximum(IDC_WIDTH_BAR), 58);
    EXPECT_EQ(page.BarMinimum(IDC_LENGTH_BAR), 30);
    EXPECT_EQ(page.BarMaximum(IDC_LENGTH_BAR), 300);
    EXPECT_EQ(page.Text(IDC_CUSTOM_WIDTH), L"58");
    EXPECT_EQ(page.BarPosition(IDC_WIDTH_BAR), 58);
    // The length starts in the middle of its range, (30 + 300) / 2 = 165, while the width starts
    // at its maximum, 58.
    EXPECT_EQ(page.Text(IDC_CUSTOM_LENGTH), L"165");
    EXPECT_EQ(page.BarPosition(IDC_LENGTH_BAR), 165);
    // The record's paper is listed, so the custom box stays clear even though the edits show width
    // and length values.
    EXPECT_FALSE(page.Ticked(IDC_CUSTOM_PAPER));

    ASSERT_EQ(page.ItemCount(IDC_MODE), 2);
    EXPECT_EQ(page.ItemText(IDC_MODE, 0), L"页模式打印");
    EXPECT_EQ(page.ItemText(IDC_MODE, 1), L"行模式打印");
    EXPECT_EQ(page.Selection(IDC_MODE), 0);

    EXPECT_TRUE(page.Ticked(IDC_SAVE_PAPER));
    EXPECT_FALSE(page.Ticked(IDC_OPEN_DRAWER));
    EXPECT_EQ(page.Text(IDC_DRAWER_TEXT), PageString[IDS_KEEP_DRAWER_SHUT]);
    EXPECT_TRUE(page.Ticked(IDC_CHECK_PRINTER_ID));
    EXPECT_EQ(page.Text(IDC_PRINTER_ID_TEXT), PageString[IDS_CHECK_ID]);
    // The description joins the page-mode text, the selected paper's name and, because the
    // sample's save-paper box is ticked, the save-paper text.
    EXPECT_EQ(page.Text(IDC_MODE_TEXT), PageMode + L",纸张大小:Receipt 58 x 297," + SavePaper);

    // The user can open the method and mode lists only.
    EXPECT_TRUE(page.Enabled(IDC_PRINT_METHOD));
    EXPECT_TRUE(page.Enabled(IDC_MODE));
    EXPECT_FALSE(page.Enabled(IDC_RESOLUTION));
    EXPECT_FALSE(page.Enabled(IDC_PAPER_SOURCE));
    EXPECT_FALSE(page.Enabled(IDC_PAPER_SIZE));
}

TEST_F(PageFill, FillReadsTheRecordAndWritesNothingIntoIt) {
    // The record is copied before the fill and compared byte for byte afterwards, so a change to
    // any field fails the test.
    const SampleSetting before = *sample_;
    Show();
    EXPECT_EQ(std::memcmp(&before, sample_.get(), sizeof before), 0);
}

// Which paper the list selects, and whether the record's paper counts as custom.
struct PaperCase {
    const char* name;
    std::vector<const char*> papers;
    const wchar_t* formName;
    short paperSize;
    // -1 is what the list reports when it has no items.
    int selected;
    // Expected true only when the paper size is DMPAPER_USER and the form name matches no listed
    // paper, as the cases below show.
    bool custom;
};

class PaperMatch : public PageFill, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PaperMatch, SelectsTheNamedPaperOrTheFirst) {
    const PaperCase& c = GetParam();
    // The page is expected to list exactly this many papers, one per name written below.
    Caps().PaperCount = static_cast<WORD>(c.papers.size());
    for (size_t i = 0; i < c.papers.size(); ++i) {
        // Zeroing the whole field first leaves nothing of the sample's longer name after the new
        // terminator.
        std::memset(sample_->Papers[i].Name, 0, sizeof sample_->Papers[i].Name);
        std::strcpy(sample_->Papers[i].Name, c.papers[i]);
    }
    SetFormName(Setting(), c.formName);
    Dm().dmPaperSize = c.paperSize;
    // Tenths of a millimetre: 485 and 995 truncate to 48 and 99 mm, and the page shows these only
    // when the paper counts as custom.
    Dm().dmPaperWidth = 485;
    Dm().dmPaperLength = 995;

    PageSheet& page = Show();
    EXPECT_EQ(page.ItemCount(IDC_PAPER_SIZE), static_cast<int>(c.papers.size()));
    EXPECT_EQ(page.Selection(IDC_PAPER_SIZE), c.selected);
    EXPECT_EQ(page.Ticked(IDC_CUSTOM_PAPER), c.custom);
    // Custom paper shows the record's size in whole millimetres, else the defaults.
    EXPECT_EQ(page.Text(IDC_CUSTOM_WIDTH), c.custom ? L"48" : L"58");
    EXPECT_EQ(page.BarPosition(IDC_WIDTH_BAR), c.custom ? 48 : 58);
    EXPECT_EQ(page.Text(IDC_CUSTOM_LENGTH), c.custom ? L"99" : L"165");
    EXPECT_EQ(page.BarPosition(IDC_LENGTH_BAR), c.custom ? 99 : 165);
    // Page mode: the size controls are on exactly for custom paper.
    for (int id : {IDC_CUSTOM_WIDTH, IDC_CUSTOM_LENGTH, IDC_WIDTH_BAR, IDC_LENGTH_BAR}) {
        EXPECT_EQ(page.Enabled(id), c.custom) << id;
    }
    // The sample is in page mode, so these three stay enabled whether or not the paper is custom.
    for (int id : {IDC_PAGE_MODE_FRAME, IDC_SAVE_PAPER, IDC_CUSTOM_PAPER}) {
        EXPECT_TRUE(page.Enabled(id)) << id;
    }
}

// Matching is exact: a different letter case or a trailing blank finds nothing and falls back to
// item 0, and where two items match, the later one wins. A name match outranks DMPAPER_USER, which
// marks the paper custom only when nothing matches; an empty list selects -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaperMatch,
    ::testing::Values(PaperCase{"NoPapers", {}, L"Receipt 58 x 297", DMPAPER_A4, -1, false},
                      PaperCase{
                          "NoPapersUserSize", {}, L"Receipt 58 x 297", DMPAPER_USER, -1, true},
                      PaperCase{"LaterOfTwoEqualNames",
                                {"Roll", "Receipt", "Receipt"},
                                L"Receipt",
                                DMPAPER_A4,
                                2,
                                false},
                      PaperCase{"OtherLetterCase",
                                {"Receipt 58 x 297", "Receipt 58 x 210"},
                                L"receipt 58 x 210",
                                DMPAPER_A4,
                                0,
                                false},
                      PaperCase{"TrailingBlank",
                                {"Receipt 58 x 297", "Receipt 58 x 210"},
                                L"Receipt 58 x 210 ",
                                DMPAPER_USER,
                                0,
                                true},
                      PaperCase{"ListedNameWithUserSize",
                                {"Receipt 58 x 297", "Receipt 58 x 210"},
                                L"Receipt 58 x 210",
                                DMPAPER_USER,
                                1,
                                false},
                      PaperCase{"NoMatchNotUserSize",
                                {"Receipt 58 x 297", "Receipt 58 x 210"},
                                L"Custom Paper",
                                DMPAPER_A4,
                                0,
                                false},
                      PaperCase{"CustomPaper",
                                {"Receipt 58 x 297", "Receipt 58 x 210"},
                                L"Custom Paper",
                                DMPAPER_USER,
                                0,
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

// A custom size outside the printer's range shows as the record gives it, while the bars stay
// inside their ranges, and the mode description follows the bars.
TEST_F(PageFill, CustomSizeOutOfRangeShowsTheRecordButTheBarsClamp) {
    // Both sizes leave the printer's range, in opposite directions, so both clamps are seen in one
    // fill.
    SetFormName(Setting(), L"Custom Paper");
    Dm().dmPaperSize = DMPAPER_USER;
    Dm().dmPaperWidth = 995;  // 99 mm, above 58
    Dm().dmPaperLength = 200; // 20 mm, below 30
    Driver().SavePaper = 0;
    PageSheet& page = Show();
    EXPECT_TRUE(page.Ticked(IDC_CUSTOM_PAPER));
    EXPECT_EQ(page.Text(IDC_CUSTOM_WIDTH), L"99");
    EXPECT_EQ(page.BarPosition(IDC_WIDTH_BAR), 58);
    EXPECT_EQ(page.Text(IDC_CUSTOM_LENGTH), L"20");
    EXPECT_EQ(page.BarPosition(IDC_LENGTH_BAR), 30);
    // The description takes the clamped bar values 58 and 30, not the 99 and 20 in the edits;
    // SavePaper 0 leaves the save-paper text off.
    EXPECT_EQ(page.Text(IDC_MODE_TEXT), PageMode + L",自定义纸张大小,纸宽:58mm,纸长:30mm");
}

// The page writes its own numbers whole, past the three characters a user may type.
TEST_F(PageFill, CustomLengthOfFourDigitsShowsWhole) {
    // 2,000,000 micrometres gives a 2000 mm maximum, so 1234 mm lies inside the range and is not
    // clamped.
    Caps().MaxPaperLength = 2000000;
    SetFormName(Setting(), L"Custom Paper");
    Dm().dmPaperSize = DMPAPER_USER;
    Dm().dmPaperWidth = 500;
    Dm().dmPaperLength = 12345; // 1234 mm
    PageSheet& page = Show();
    EXPECT_EQ(page.Text(IDC_LENGTH_RANGE), L"(30-2000)");
    // 12345 tenths truncates to 1234 mm, and 500 tenths gives the 50 mm width in the description;
    // the sample's SavePaper still adds its text.
    EXPECT_EQ(page.Text(IDC_CUSTOM_LENGTH), L"1234");
    EXPECT_EQ(page.BarPosition(IDC_LENGTH_BAR), 1234);
    EXPECT_EQ(page.Text(IDC_MODE_TEXT),
              PageMode + L",自定义纸张大小,纸宽:50mm,纸长:1234mm," + SavePaper);
}

TEST_F(PageFill, MaximaGiveRangesAndMiddleLength) {
    Caps().MaxPaperWidth = 58999;   // truncated to 58
    Caps().MaxPaperLength = 301999; // 301: the middle (301 + 30) / 2 truncates to 165
    PageSheet& page = Show();
    EXPECT_EQ(page.Text(IDC_WIDTH_RANGE), L"(20-58)");
    EXPECT_EQ(page.Text(IDC_LENGTH_RANGE), L"(30-301)");
    EXPECT_EQ(page.Text(IDC_CUSTOM_LENGTH), L"165");
    EXPECT_EQ(page.BarPosition(IDC_LENGTH_BAR), 165);
}

// The mode list, the enable state of the seven page-mode controls and the mode description.
struct ModeCase {
    const char* name;
    INT32 pageMode;
    bool custom;
    INT32 savePaper;
    int selected;
    // pageControlsOn covers the frame, save-paper and custom-paper controls. sizeControlsOn covers
    // the two edits and two bars, which need page mode and custom paper together.
    bool pageControlsOn;
    bool sizeControlsOn;
    std::wstring description;
};

class ModeFill : public PageFill, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeFill, ModeDecidesControlsAndDescription) {
    const ModeCase& c = GetParam();
    Driver().PageMode = c.pageMode;
    Driver().SavePaper = c.savePaper;
    if (c.custom) {
        SetFormName(Setting(), L"Custom Paper");
        Dm().dmPaperSize = DMPAPER_USER;
        Dm().dmPaperWidth = 580;
        Dm().dmPaperLength = 1500;
    }
    PageSheet& page = Show();
    EXPECT_EQ(page.Selection(IDC_MODE), c.selected);
    EXPECT_EQ(page.Ticked(IDC_CUSTOM_PAPER), c.custom);
    EXPECT_EQ(page.Ticked(IDC_SAVE_PAPER), c.savePaper != 0);
    for (int id : {IDC_PAGE_MODE_FRAME, IDC_SAVE_PAPER, IDC_CUSTOM_PAPER}) {
        EXPECT_EQ(page.Enabled(id), c.pageControlsOn) << id;
    }
    for (int id : {IDC_CUSTOM_WIDTH, IDC_CUSTOM_LENGTH, IDC_WIDTH_BAR, IDC_LENGTH_BAR}) {
        EXPECT_EQ(page.Enabled(id), c.sizeControlsOn) << id;
    }
    EXPECT_EQ(page.Text(IDC_MODE_TEXT), c.description);
}

// 580 and 1500 tenths of a millimetre give the 58 mm and 150 mm in this description.
const std::wstring CustomText = PageMode + L",自定义纸张大小,纸宽:58mm,纸长:150mm";
const std::wstring ListedText = PageMode + L",纸张大小:Receipt 58 x 297";

// Any non-zero PageMode selects page mode, item 0. Zero selects line mode, item 1, disables all
// seven controls and cuts the description down to the line-mode text, while a custom paper's box
// keeps its tick.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModeFill,
    ::testing::Values(
        ModeCase{"PageListed", 1, false, 0, 0, true, false, ListedText},
        ModeCase{"PageListedSaving", 1, false, 1, 0, true, false, ListedText + L"," + SavePaper},
        ModeCase{"PageCustom", 1, true, 0, 0, true, true, CustomText},
        ModeCase{"PageCustomSaving", 1, true, 1, 0, true, true, CustomText + L"," + SavePaper},
        ModeCase{"PageModeTwoActsAsOne", 2, true, 0, 0, true, true, CustomText},
        ModeCase{"LineListed", 0, false, 1, 1, false, false, PageString[IDS_LINE_MODE]},
        ModeCase{"LineCustomStaysTicked", 0, true, 1, 1, false, false, PageString[IDS_LINE_MODE]}),
    [](const auto& info) { return std::string(info.param.name); });

// With no papers, the description still carries the paper label, followed by an empty name.
TEST_F(PageFill, EmptyPaperListGivesAnEmptyNameInTheDescription) {
    Caps().PaperCount = 0;
    Driver().SavePaper = 0;
    PageSheet& page = Show();
    EXPECT_EQ(page.Text(IDC_MODE_TEXT), PageMode + L",纸张大小:");
}

TEST_F(PageFill, PaperNameOf31CharactersShowsWhole) {
    const char* longName = "Receipt roll 58 mm x 297 mm ABC";
    // 31 characters plus the terminator fill the 32-byte name field exactly, the longest name that
    // still ends inside it.
    ASSERT_EQ(std::strlen(longName), 31u);
    std::strcpy(sample_->Papers[0].Name, longName);
    SetFormName(Setting(), L"Receipt roll 58 mm x 297 mm ABC");
    Driver().SavePaper = 0;
    PageSheet& page = Show();
    EXPECT_EQ(page.Selection(IDC_PAPER_SIZE), 0);
    EXPECT_EQ(page.Text(IDC_MODE_TEXT), PageMode + L",纸张大小:Receipt roll 58 mm x 297 mm ABC");
}

// A name that fills its 32 bytes without an end is cut to 31 rather than read past its field.
TEST_F(PageFill, UnterminatedPaperNameIsCutToItsField) {
    // Every byte of the field is 'N', so it holds no terminator; the list item is expected to show
    // 31 of them.
    std::memset(sample_->Papers[0].Name, 'N', sizeof sample_->Papers[0].Name);
    PageSheet& page = Show();
    EXPECT_EQ(page.ItemText(IDC_PAPER_SIZE, 0), std::wstring(31, L'N'));
}

// The check boxes and their explanations follow the private fields, any non-zero value ticking.
struct OptionCase {
    // Values such as 5, -1 and 256 check that any non-zero value counts as on, not only 1; 256
    // also has a zero low byte.
    INT32 printMethod, openDrawer, checkId;
};

class OptionFill : public PageFill, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionFill, OptionsAndTheirExplanations) {
    const OptionCase& c = GetParam();
    Driver().PrintMethod = c.printMethod;
    Driver().OpenDrawerAfterPrint = c.openDrawer;
    Driver().CheckPrinterId = c.checkId;
    PageSheet& page = Show();
    EXPECT_EQ(page.Selection(IDC_PRINT_METHOD), c.printMethod ? 1 : 0);
    EXPECT_EQ(page.Text(IDC_PRINT_METHOD_TEXT),
              PageString[c.printMethod ? IDS_METHOD_PRINTER_FONT : IDS_METHOD_BITMAP]);
    EXPECT_EQ(page.Ticked(IDC_OPEN_DRAWER), c.openDrawer != 0);
    EXPECT_EQ(page.Text(IDC_DRAWER_TEXT),
              PageString[c.openDrawer ? IDS_OPEN_DRAWER : IDS_KEEP_DRAWER_SHUT]);
    EXPECT_EQ(page.Ticked(IDC_CHECK_PRINTER_ID), c.checkId != 0);
    EXPECT_EQ(page.Text(IDC_PRINTER_ID_TEXT),
              PageString[c.checkId ? IDS_CHECK_ID : IDS_NO_CHECK_ID]);
}

INSTANTIATE_TEST_SUITE_P(Cases, OptionFill,
                         ::testing::Values(OptionCase{0, 0, 0}, OptionCase{1, 1, 1},
                                           OptionCase{5, -1, 0}, OptionCase{0, 0, 256}));

} // namespace
