/*
 * Routes the settings page's window messages to the fill, the apply and the control handlers, and
 * holds the page's window handle that they all use. WM_INITDIALOG stores the handle, fills the
 * page and limits the size edits. WM_COMMAND and WM_VSCROLL go to the handlers, and PSN_APPLY
 * writes the controls back into the record.
 */
#include "SettingsPage.h"
#include <commctrl.h>
#include "ListHandlers.h"
#include "PageApply.h"
#include "PageFill.h"
#include "ModuleGlobals.h"
#include "PageIds.h"
#include "PaperLimits.h"
#include "SizeAndOptionHandlers.h"

HWND PageWindow = nullptr;

namespace {

constexpr int WidthDigits = 2;

BOOL InitialisePage(HWND window, WPARAM wParam, LPARAM lParam) {
    // This must come first, because the fill and every helper reach the controls through
    // PageWindow.
    PageWindow = window;
    BOOL result = FillSettingsPage(wParam, lParam);
    SendDlgItemMessageW(window, IDC_CUSTOM_WIDTH, EM_LIMITTEXT, WidthDigits, 0);
    // The length edit takes 3 digits, or 4 when the printer's longest paper is 1000 mm or more;
    // the width edit always takes 2.
    const int lengthDigits =
        LengthEditDigits(CustomSizeMaximum(CurrentSetting->Caps->MaxPaperLength));
    SendDlgItemMessageW(window, IDC_CUSTOM_LENGTH, EM_LIMITTEXT, lengthDigits, 0);
    return result;
}

bool IsSizeEdit(WORD id) {
    return id == IDC_CUSTOM_WIDTH || id == IDC_CUSTOM_LENGTH;
}

} // namespace

void MarkSheetChanged() {
    SendMessageW(GetParent(PageWindow), PSM_CHANGED, reinterpret_cast<WPARAM>(PageWindow), 0);
}

INT_PTR CALLBACK SettingsPageDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The sheet gets 0 for every notification, whether the dialog manager reads the returned
    // value or DWL_MSGRESULT.
    LRESULT result = 0;
    // Only WM_INITDIALOG returns a value of its own: the fill's TRUE, which lets the dialog
    // manager set the default focus.
    INT_PTR handled = FALSE;
    switch (message) {
    case WM_INITDIALOG:
        handled = InitialisePage(window, wParam, lParam);
        break;
    case WM_NOTIFY:
        result = OnPageNotify(reinterpret_cast<const NMHDR*>(lParam), wParam);
        break;
    case WM_COMMAND:
        result = OnPageCommand(HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam));
        break;
    case WM_VSCROLL:
        result = OnSizeScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        break;
    }
    SetWindowLongW(window, DWL_MSGRESULT, static_cast<LONG>(result));
    return handled;
}

LRESULT OnPageNotify(const NMHDR* header, WPARAM) {
    if (header->code == static_cast<UINT>(PSN_APPLY)) {
        ApplySettingsPage();
    }
    return 0;
}

LRESULT OnPageCommand(WORD code, WORD id, HWND control) {
    switch (code) {
    case BN_CLICKED:
        OnButtonClicked(id, control);
        break;
    case CBN_SELCHANGE:
        OnComboSelChange(id, control);
        break;
    case EN_KILLFOCUS:
        // Leaving a size edit clamps its number and moves its bar, and the bar is what the apply
        // stores.
        if (IsSizeEdit(id)) {
            OnSizeEditKillFocus(id, control);
        }
        break;
    case EN_CHANGE:
        if (IsSizeEdit(id)) {
            MarkSheetChanged();
        }
        break;
    }
    return 0;
}

void OnComboSelChange(WORD id, HWND) {
    // Every list marks the sheet changed, including the paper-source list, which has no handler.
    MarkSheetChanged();
    switch (id) {
    case IDC_PRINT_METHOD:
        OnPrintMethodChange();
        break;
    case IDC_MODE:
        OnPrintModeChange();
        break;
    case IDC_RESOLUTION:
        OnResolutionChange();
        break;
    case IDC_PAPER_SIZE:
        ApplyPaperSelection();
        break;
    }
}
