/*
 * Writes the settings record at CurrentSetting into the page's controls: the three fixed lists,
 * the printer's papers, the custom-size bars and edits, the mode list and the check boxes with
 * their explanations. The record is only read here. This runs at initialisation and again after a
 * line-mode apply, so each list is rebuilt from empty. Order matters: the custom box is ticked
 * before EnablePageModeControls reads it, and the mode explanation is composed last, from the
 * controls just set.
 */
#include "PageFill.h"
#include <cwchar>
#include <initializer_list>
#include "ModeDisplay.h"
#include "ModuleGlobals.h"
#include "PageIds.h"
#include "PageText.h"
#include "PaperLimits.h"
#include "SettingsPage.h"

namespace {

void ResetList(int list) {
    SendDlgItemMessageW(PageWindow, list, CB_RESETCONTENT, 0, 0);
}

void AddItem(int list, const WCHAR* text) {
    SendDlgItemMessageW(PageWindow, list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

void SelectItem(int list, int index) {
    SendDlgItemMessageW(PageWindow, list, CB_SETCURSEL, index, 0);
}

// Fills a list with its items and selects one of them.
void FillList(int list, std::initializer_list<const WCHAR*> items, int selected) {
    ResetList(list);
    for (const WCHAR* item : items) {
        AddItem(list, item);
    }
    // Selecting only after all items are added keeps the index valid; an index past the end leaves
    // the list with no selection.
    SelectItem(list, selected);
}

HWND Bar(int bar) {
    return GetDlgItem(PageWindow, bar);
}

// Gives a size bar its range in millimetres and shows the range in its label.
void SetSizeRange(int bar, int label, int minimum, int maximum) {
    SetScrollRange(Bar(bar), SB_CTL, minimum, maximum, TRUE);
    WCHAR text[PageTextSize];
    wsprintfW(text, L"(%d-%d)", minimum, maximum);
    SetDlgItemTextW(PageWindow, label, text);
}

// Lists the printer's papers and selects the one the record names; the last of several equal
// names wins. Returns whether any name matched.
bool FillPaperList(const PrinterCaps& caps, const WCHAR* formName) {
    ResetList(IDC_PAPER_SIZE);
    bool matched = false;
    for (int i = 0; i < caps.PaperCount; ++i) {
        WCHAR name[PaperNameSize];
        AddItem(IDC_PAPER_SIZE, ListedPaperName(caps.Papers[i], name));
        // A listed name always ends within its 32 characters, so this is an exact comparison
        // that cannot run past the form name's field.
        if (wcsncmp(name, formName, PaperNameSize) == 0) {
            SelectItem(IDC_PAPER_SIZE, i);
            matched = true;
        }
    }
    if (!matched) {
        // With no match the first paper is shown, so ApplyPaperSelection has a paper to store; on
        // a printer with no papers nothing is selected.
        SelectItem(IDC_PAPER_SIZE, 0);
    }
    return matched;
}

} // namespace

BOOL FillSettingsPage(WPARAM, LPARAM) {
    const UISetting& setting = *CurrentSetting;
    const DriverDevMode& devMode = setting.DevMode;
    const DEVMODEW& dm = devMode.Public;
    const PrinterCaps& caps = *setting.Caps;

    FillList(IDC_PRINT_METHOD, {L"图形方式打印", L"硬字库打印"}, devMode.PrintMethod ? 1 : 0);
    SetItemToString(IDC_PRINT_METHOD_TEXT,
                    devMode.PrintMethod ? IDS_METHOD_PRINTER_FONT : IDS_METHOD_BITMAP);
    FillList(IDC_RESOLUTION, {L"203X203 DPI"}, 0);
    WCHAR paperSource[PageTextSize];
    FillList(IDC_PAPER_SOURCE, {LoadPageString(IDS_PAPER_SOURCE, paperSource)}, 0);

    const bool matched = FillPaperList(caps, dm.dmFormName);
    // A user-defined size counts only when no listed name matched, so a listed paper takes
    // precedence over the size fields.
    const bool custom = !matched && dm.dmPaperSize == DMPAPER_USER;

    const int maxWidth = CustomSizeMaximum(caps.MaxPaperWidth);
    SetSizeRange(IDC_WIDTH_BAR, IDC_WIDTH_RANGE, MinCustomWidth, maxWidth);
    if (custom) {
        SetTick(IDC_CUSTOM_PAPER, true);
    }
    // Without a custom size, the width starts at the printer's maximum, for example 58 on a 58 mm
    // printer.
    const int width = custom ? TenthsToMillimetres(dm.dmPaperWidth) : maxWidth;
    SetScrollPos(Bar(IDC_WIDTH_BAR), SB_CTL, width, FALSE);
    SetItemToNumber(IDC_CUSTOM_WIDTH, width);

    const int maxLength = CustomSizeMaximum(caps.MaxPaperLength);
    SetSizeRange(IDC_LENGTH_BAR, IDC_LENGTH_RANGE, MinCustomLength, maxLength);
    if (custom) {
        const int length = TenthsToMillimetres(dm.dmPaperLength);
        SetScrollPos(Bar(IDC_LENGTH_BAR), SB_CTL, length, FALSE);
        SetItemToNumber(IDC_CUSTOM_LENGTH, length);
    } else {
        // Without a custom size, the length starts midway between its bounds: a 300 mm maximum
        // gives (300 + 30) / 2 = 165.
        const int middle = (maxLength + MinCustomLength) / 2;
        SetItemToNumber(IDC_CUSTOM_LENGTH, middle);
        SetScrollPos(Bar(IDC_LENGTH_BAR), SB_CTL, middle, FALSE);
    }

    // Item 0 is page mode, which matches OnPrintModeChange storing 1 for index 0.
    FillList(IDC_MODE, {L"页模式打印", L"行模式打印"}, devMode.PageMode ? 0 : 1);
    EnablePageModeControls(devMode.PageMode);

    SetTick(IDC_SAVE_PAPER, devMode.SavePaper != 0);
    SetTick(IDC_OPEN_DRAWER, devMode.OpenDrawerAfterPrint != 0);
    SetItemToString(IDC_DRAWER_TEXT,
                    devMode.OpenDrawerAfterPrint ? IDS_OPEN_DRAWER : IDS_KEEP_DRAWER_SHUT);
    SetTick(IDC_CHECK_PRINTER_ID, devMode.CheckPrinterId != 0);
    SetItemToString(IDC_PRINTER_ID_TEXT, devMode.CheckPrinterId ? IDS_CHECK_ID : IDS_NO_CHECK_ID);

    UpdateModeDescription();
    return TRUE;
}
