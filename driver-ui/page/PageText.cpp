/*
 * Loads the page's strings from ModuleInstance and moves text and tick states between the page
 * controls and the caller. Each call reaches its control through PageWindow.
 */
#include "PageText.h"
#include "ModuleGlobals.h"
#include "SettingsPage.h"
#include "TextConvert.h"

WCHAR* LoadPageString(UINT id, WCHAR* buffer) {
    LoadStringW(ModuleInstance, id, buffer, PageStringLimit);
    return buffer;
}

void SetItemToString(int control, UINT id) {
    WCHAR text[PageTextSize];
    SetDlgItemTextW(PageWindow, control, LoadPageString(id, text));
}

void SetItemToNumber(int control, int number) {
    WCHAR text[PageTextSize];
    wsprintfW(text, L"%d", number);
    SetDlgItemTextW(PageWindow, control, text);
}

bool IsTicked(int control) {
    // Only BST_CHECKED counts, so a box in the indeterminate state reads as not ticked.
    return SendDlgItemMessageW(PageWindow, control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void SetTick(int control, bool ticked) {
    SendDlgItemMessageW(PageWindow, control, BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
}

WCHAR* ListedPaperName(const PaperInfo& paper, WCHAR (&name)[PaperNameSize]) {
    CHAR ansi[sizeof paper.Name];
    lstrcpynA(ansi, paper.Name, sizeof ansi);
    return AnsiToWide(name, ansi);
}
