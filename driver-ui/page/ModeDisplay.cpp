/*
 * Keeps the page-mode controls and the mode explanation in step with what the page's controls show
 * at the moment. The fill and the handlers both call these after any control change that affects
 * them.
 */
#include "ModeDisplay.h"
#include "PageIds.h"
#include "PageText.h"
#include "SettingsPage.h"

namespace {

constexpr LRESULT LineModeItem = 1;

void EnableItem(int control, bool enable) {
    EnableWindow(GetDlgItem(PageWindow, control), enable ? TRUE : FALSE);
}

int BarPosition(int bar) {
    return GetScrollPos(GetDlgItem(PageWindow, bar), SB_CTL);
}

// Page mode: string 4 with the custom size from the bars, or with the listed paper's name.
void ComposePageModeText(WCHAR* text) {
    WCHAR pageMode[PageTextSize];
    LoadPageString(IDS_PAGE_MODE, pageMode);
    // The size comes from the bar positions, not the edits, so a number still being typed shows
    // only once its edit is left.
    if (IsTicked(IDC_CUSTOM_PAPER)) {
        wsprintfW(text, L"%s,自定义纸张大小,纸宽:%dmm,纸长:%dmm", pageMode,
                  BarPosition(IDC_WIDTH_BAR), BarPosition(IDC_LENGTH_BAR));
    } else {
        WCHAR paperName[PageTextSize];
        // At most PaperNameSize characters of the list's text are read, though the buffer holds
        // more.
        GetDlgItemTextW(PageWindow, IDC_PAPER_SIZE, paperName, PaperNameSize);
        wsprintfW(text, L"%s,纸张大小:%s", pageMode, paperName);
    }
    if (IsTicked(IDC_SAVE_PAPER)) {
        WCHAR savePaper[PageTextSize];
        // The text is composed in a second buffer because wsprintfW must not write into the text
        // it reads.
        WCHAR withSaving[PageTextSize];
        wsprintfW(withSaving, L"%s,%s", text, LoadPageString(IDS_SAVE_PAPER, savePaper));
        lstrcpyW(text, withSaving);
    }
}

} // namespace

void EnablePageModeControls(BOOL pageMode) {
    const bool on = pageMode != FALSE;
    EnableItem(IDC_PAGE_MODE_FRAME, on);
    EnableItem(IDC_SAVE_PAPER, on);
    EnableItem(IDC_CUSTOM_PAPER, on);
    const bool sizeOn = on && IsTicked(IDC_CUSTOM_PAPER);
    EnableItem(IDC_CUSTOM_WIDTH, sizeOn);
    EnableItem(IDC_CUSTOM_LENGTH, sizeOn);
    EnableItem(IDC_WIDTH_BAR, sizeOn);
    EnableItem(IDC_LENGTH_BAR, sizeOn);
}

void UpdateModeDescription() {
    WCHAR text[PageTextSize];
    if (SendDlgItemMessageW(PageWindow, IDC_MODE, CB_GETCURSEL, 0, 0) == LineModeItem) {
        LoadPageString(IDS_LINE_MODE, text);
    } else {
        ComposePageModeText(text);
    }
    SetDlgItemTextW(PageWindow, IDC_MODE_TEXT, text);
}
