#include "SizeAndOptionHandlers.h"
#include <shellapi.h>
#include <cwchar>
#include <initializer_list>
#include "ListHandlers.h"
#include "MakerUrl.h"
#include "ModeDisplay.h"
#include "ModuleGlobals.h"
#include "PageIds.h"
#include "PageText.h"
#include "PaperLimits.h"
#include "SettingsPage.h"

namespace {

// One custom size: its edit, its bar and its bounds in millimetres.
struct SizeRow {
    int edit;
    int bar;
    int minimum;
    int maximum;
};

SizeRow RowOfEdit(WORD edit) {
    const PrinterCaps& caps = *CurrentSetting->Caps;
    if (edit == IDC_CUSTOM_WIDTH) {
        return {IDC_CUSTOM_WIDTH, IDC_WIDTH_BAR, MinCustomWidth,
                CustomSizeMaximum(caps.MaxPaperWidth)};
    }
    return {IDC_CUSTOM_LENGTH, IDC_LENGTH_BAR, MinCustomLength,
            CustomSizeMaximum(caps.MaxPaperLength)};
}

// The number at the start of an edit's first characters: blanks skipped, one sign taken, digits
// up to the first other character; no digits give 0.
int EditNumber(int edit, int characters) {
    WCHAR text[8] = L"";
    GetDlgItemTextW(PageWindow, edit, text, characters + 1);
    return static_cast<int>(wcstol(text, nullptr, 10));
}

void EnableSizeControls(bool enable) {
    for (int id : {IDC_CUSTOM_WIDTH, IDC_CUSTOM_LENGTH, IDC_WIDTH_BAR, IDC_LENGTH_BAR}) {
        EnableWindow(GetDlgItem(PageWindow, id), enable ? TRUE : FALSE);
    }
}

void OnCustomPaperClicked() {
    MarkSheetChanged();
    if (IsTicked(IDC_CUSTOM_PAPER)) {
        EnableSizeControls(true);
    } else {
        EnableSizeControls(false);
        ApplyPaperSelection();
    }
    UpdateModeDescription();
}

// A check box whose explanation swaps with its state.
void OnExplainedBoxClicked(int box, int explanation, UINT tickedText, UINT untickedText) {
    MarkSheetChanged();
    SetItemToString(explanation, IsTicked(box) ? tickedText : untickedText);
}

// Characters read from an edit that is left. The length edit holds four digits for printers
// whose longest paper reaches 1000 mm; it is read whole then, so that leaving it never cuts a
// size that the user typed or the page wrote.
int SizeEditReadLength(WORD edit) {
    return edit == IDC_CUSTOM_LENGTH ? LengthEditDigits(RowOfEdit(edit).maximum) : 3;
}

} // namespace

void OnSizeEditKillFocus(WORD id, HWND) {
    const SizeRow row = RowOfEdit(id);
    int number = EditNumber(row.edit, SizeEditReadLength(id));
    if (number < row.minimum) {
        number = row.minimum;
        SetItemToNumber(row.edit, number);
    } else if (number > row.maximum) {
        number = row.maximum;
        SetItemToNumber(row.edit, number);
    }
    SetScrollPos(GetDlgItem(PageWindow, row.bar), SB_CTL, number, TRUE);
    UpdateModeDescription();
}

LRESULT OnSizeScroll(int request, int thumbPosition, HWND bar) {
    int edit = 0;
    if (bar == GetDlgItem(PageWindow, IDC_WIDTH_BAR)) {
        edit = IDC_CUSTOM_WIDTH;
    } else if (bar == GetDlgItem(PageWindow, IDC_LENGTH_BAR)) {
        edit = IDC_CUSTOM_LENGTH;
    }
    if (edit != 0) {
        int minimum = 0, maximum = 0;
        GetScrollRange(bar, SB_CTL, &minimum, &maximum);
        int number = EditNumber(edit, 4);
        if (number < minimum) {
            number = minimum;
        }
        if (number > maximum) {
            number = maximum;
        }
        switch (request) {
        case SB_LINEUP:
            ++number;
            break;
        case SB_LINEDOWN:
            --number;
            break;
        case SB_THUMBPOSITION:
            number = thumbPosition;
            break;
        }
        if (number > maximum) {
            number = maximum;
        }
        if (number < minimum) {
            number = minimum;
        }
        SetScrollPos(bar, SB_CTL, number, FALSE);
        SetItemToNumber(edit, number);
    }
    UpdateModeDescription();
    return 0;
}

void OnButtonClicked(WORD id, HWND) {
    switch (id) {
    case IDC_CUSTOM_PAPER:
        OnCustomPaperClicked();
        break;
    case IDC_SAVE_PAPER:
        MarkSheetChanged();
        UpdateModeDescription();
        break;
    case IDC_MAKER_LINK:
        ShellExecuteW(PageWindow, L"open", KAVRI_MAKER_URL_W, nullptr, nullptr, SW_SHOWNORMAL);
        break;
    case IDC_OPEN_DRAWER:
        OnExplainedBoxClicked(IDC_OPEN_DRAWER, IDC_DRAWER_TEXT, IDS_OPEN_DRAWER,
                              IDS_KEEP_DRAWER_SHUT);
        break;
    case IDC_CHECK_PRINTER_ID:
        OnExplainedBoxClicked(IDC_CHECK_PRINTER_ID, IDC_PRINTER_ID_TEXT, IDS_CHECK_ID,
                              IDS_NO_CHECK_ID);
        break;
    }
}
