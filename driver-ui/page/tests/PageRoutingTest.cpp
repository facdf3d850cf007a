// How the page's procedure answers the dialog manager and the sheet, and when the sheet hears
// of a change.
#include <gtest/gtest.h>
#include <memory>
#include "PageIds.h"
#include "SamplePageTest.h"
#include "PageStrings.h"

namespace {

// Sends messages, commands and notifications straight to the page's procedure and checks the value
// it returns, the DWL_MSGRESULT it leaves, and how many change notices reach the sheet. The
// constructor shows the page, so page_ is bound before SetUp checks that the page is up and resets
// the notice count. EN_CHANGE from a size edit and any CBN_SELCHANGE each raise one notice without
// refreshing bars or the description. Notifications and unknown messages answer zero.
class PageRouting : public SamplePageTest {
  protected:
    PageRouting() : page_(Show()) {}
    void SetUp() override {
        ASSERT_TRUE(page_.Shown());
        page_.ResetChangeNotices();
    }

    PageSheet& page_;
};

TEST_F(PageRouting, InitialisationLimitsTheSizeEditsAndAnswersTrue) {
    // The width edit accepts two characters and the length edit three, limits set when the page
    // initialises.
    EXPECT_EQ(SendMessageW(page_.Item(IDC_CUSTOM_WIDTH), EM_GETLIMITTEXT, 0, 0), 2);
    EXPECT_EQ(SendMessageW(page_.Item(IDC_CUSTOM_LENGTH), EM_GETLIMITTEXT, 0, 0), 3);

    // The page's procedure as the host gets it for building the page itself.
    int index = 0;
    HINSTANCE instance = NULL;
    WCHAR title[64] = L"";
    int icon = 0;
    DLGPROC procedure = page_.Plugin().GetDlgInfomation(&index, &instance, title, &icon);
    ASSERT_NE(procedure, nullptr);
    // 77 is planted so that a zero afterwards shows the procedure wrote the result itself.
    SetWindowLongW(page_.Page(), DWL_MSGRESULT, 77);
    EXPECT_EQ(procedure(page_.Page(), WM_INITDIALOG, 0, 0), TRUE);
    EXPECT_EQ(page_.MessageResult(), 0);
    // Calling the procedure directly with WM_INITDIALOG fills the page again, leaving the width at
    // 58.
    EXPECT_EQ(page_.Text(IDC_CUSTOM_WIDTH), L"58");
    // The fill's texts in the two size edits come back as their EN_CHANGE.
    EXPECT_EQ(page_.ChangeNotices(), 2);
    EXPECT_TRUE(page_.NoticesNamedThePage());
}

TEST_F(PageRouting, EditChangeOfASizeEditIsOnlyAChangeNotice) {
    const std::wstring description = page_.Text(IDC_MODE_TEXT);
    for (int edit : {IDC_CUSTOM_WIDTH, IDC_CUSTOM_LENGTH}) {
        page_.ResetChangeNotices();
        // Either size edit's EN_CHANGE gives one notice, but the edit is not read, so the bars and
        // the description keep their filled values.
        EXPECT_EQ(page_.Command(EN_CHANGE, edit), 0);
        EXPECT_EQ(page_.MessageResult(), 0);
        EXPECT_EQ(page_.ChangeNotices(), 1) << edit;
    }
    EXPECT_TRUE(page_.NoticesNamedThePage());
    EXPECT_EQ(page_.Text(IDC_MODE_TEXT), description);
    EXPECT_EQ(page_.BarPosition(IDC_WIDTH_BAR), 58);
    EXPECT_EQ(page_.BarPosition(IDC_LENGTH_BAR), 165);
}

TEST_F(PageRouting, TypingIntoASizeEditEnablesApplyButLeavesTheBar) {
    // Apply is pressed first if the fill left it on, so the test starts from a disabled button.
    if (page_.ApplyEnabled()) {
        page_.PressApplyButton();
    }
    ASSERT_FALSE(page_.ApplyEnabled());
    page_.ResetChangeNotices();
    const std::wstring description = page_.Text(IDC_MODE_TEXT);
    page_.Type(IDC_CUSTOM_LENGTH, L"120");
    // Typing three characters may raise more than one EN_CHANGE, hence at least one.
    EXPECT_GE(page_.ChangeNotices(), 1);
    EXPECT_TRUE(page_.ApplyEnabled());
    EXPECT_EQ(page_.BarPosition(IDC_LENGTH_BAR), 165);
    EXPECT_EQ(page_.Text(IDC_MODE_TEXT), description);
}

TEST_F(PageRouting, OtherEditNoticesChangeNothing) {
    EXPECT_EQ(page_.Command(EN_CHANGE, IDC_MODE_TEXT), 0);
    EXPECT_EQ(page_.Command(EN_KILLFOCUS, IDC_MODE_TEXT), 0);
    EXPECT_EQ(page_.Command(EN_UPDATE, IDC_CUSTOM_WIDTH), 0);
    EXPECT_EQ(page_.Command(EN_SETFOCUS, IDC_CUSTOM_LENGTH), 0);
    EXPECT_EQ(page_.ChangeNotices(), 0);
}

TEST_F(PageRouting, SelectionChangeOfAnyListIsAChangeNotice) {
    // The control id is not checked: a paper source list, a text id and the unknown 4242 each give
    // one notice.
    for (int list : {IDC_PAPER_SOURCE, IDC_PRINT_METHOD_TEXT, 4242}) {
        page_.ResetChangeNotices();
        EXPECT_EQ(page_.Command(CBN_SELCHANGE, list), 0);
        EXPECT_EQ(page_.MessageResult(), 0);
        EXPECT_EQ(page_.ChangeNotices(), 1) << list;
    }
}

TEST_F(PageRouting, EveryNotificationIsAnsweredWithZero) {
    // Known property-sheet codes, a click and the unknown 12345 all answer zero and raise no
    // notice.
    const UINT codes[] = {PSN_APPLY, PSN_SETACTIVE,   PSN_KILLACTIVE, PSN_RESET,
                          PSN_HELP,  PSN_QUERYCANCEL, NM_CLICK,       12345};
    for (UINT code : codes) {
        SetWindowLongW(page_.Page(), DWL_MSGRESULT, 77);
        EXPECT_EQ(page_.Notify(code), 0) << code;
        EXPECT_EQ(page_.MessageResult(), 0) << code;
    }
    EXPECT_EQ(page_.ChangeNotices(), 0);
}

TEST_F(PageRouting, SheetApplyIsAcceptedByThePage) {
    EXPECT_TRUE(page_.Apply());
    // An EN_CHANGE marks the sheet changed, turning its apply button on.
    page_.Command(EN_CHANGE, IDC_CUSTOM_WIDTH);
    ASSERT_TRUE(page_.ApplyEnabled());
    page_.PressApplyButton();
    // The sheet turns its apply button off only when every page answers PSNRET_NOERROR.
    EXPECT_FALSE(page_.ApplyEnabled());
    EXPECT_TRUE(IsWindow(page_.Page()));
}

TEST_F(PageRouting, ScrollFromAnotherSourceAndUnknownMessagesGiveZero) {
    // A vertical scroll with no bar window in lParam is answered with zero.
    EXPECT_EQ(SendMessageW(page_.Page(), WM_VSCROLL, SB_LINEUP, 0), 0);
    EXPECT_EQ(page_.MessageResult(), 0);
    SetWindowLongW(page_.Page(), DWL_MSGRESULT, 77);
    SendMessageW(page_.Page(), WM_USER + 5, 1, 2);
    EXPECT_EQ(page_.MessageResult(), 0);
    EXPECT_EQ(page_.ChangeNotices(), 0);
}

} // namespace
