/*
 * Hosts the plug-in's settings page inside a real modeless property sheet and drives it as a user
 * would. The constructor gets the page from the plug-in, creates the sheet, then replaces the
 * window procedures of both the sheet and the page. SheetProc counts PSM_CHANGED notices and
 * PageProc calls OnApplied after PSN_APPLY. Because window procedures are static, both reach the
 * object through one file-wide pointer, which the constructor sets and the destructor clears. Each
 * action sends its message and then pumps the thread's queue, so posted follow-ups run before the
 * test reads a control.
 */
#include "PageSheet.h"
#include "PageIds.h"

namespace {

// Read by the static window procedures to find the object. It is set only once a sheet exists.
PageSheet* activeSheet = nullptr;

// The standard id of a property sheet's apply button.
constexpr int ApplyButton = 0x3021;

} // namespace

PageSheet::PageSheet(UISetting& setting)
    : librariesInstalled_(testhost::InstallResourceLibraries()) {
    // Any early return leaves sheet_ and page_ NULL, so Shown() reports false and the destructor
    // has nothing to destroy.
    if (!librariesInstalled_ || !plugin_.Loaded()) {
        return;
    }
    plugin_.SetUISetting(&setting);
    // The sheet takes an array of page handles. The plug-in's first page is the only one here.
    HPROPSHEETPAGE pages[] = {plugin_.GetPageAtIndex(0)};
    if (pages[0] == NULL) {
        return;
    }
    PROPSHEETHEADERW header = {};
    header.dwSize = sizeof header;
    // With PSH_MODELESS, PropertySheetW returns the sheet window at once instead of running its
    // own loop, so the test drives the sheet through Pump.
    header.dwFlags = PSH_MODELESS;
    header.pszCaption = L"Kavri 58";
    header.nPages = 1;
    header.phpage = pages;
    sheet_ = reinterpret_cast<HWND>(PropertySheetW(&header));
    if (sheet_ == NULL) {
        return;
    }
    // Set before the procedures are replaced, because they read it on the first message they
    // receive.
    activeSheet = this;
    // The previous procedure is kept so that SheetProc can forward every message to it.
    sheetProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(sheet_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SheetProc)));
    // The page's own window is found through the sheet. All control reads and actions address this
    // window.
    page_ = reinterpret_cast<HWND>(SendMessageW(sheet_, PSM_GETCURRENTPAGEHWND, 0, 0));
    if (page_ != NULL) {
        pageProc_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(page_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PageProc)));
    }
    // Lets the page finish initialising before the caller reads any control.
    Pump();
}

PageSheet::~PageSheet() {
    if (sheet_ != NULL) {
        DestroyWindow(sheet_);
        // Handles the messages raised by the destruction while this object and activeSheet still
        // exist.
        Pump();
    }
    activeSheet = nullptr;
}

LRESULT CALLBACK PageSheet::SheetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PageSheet* self = activeSheet;
    if (message == PSM_CHANGED && self != nullptr) {
        ++self->changeNotices_;
        if (self->OnChangeNotice) {
            self->OnChangeNotice();
        }
        // The wParam of PSM_CHANGED names the sending page. One notice from any other window
        // clears the flag for the object's life, and ResetChangeNotices does not restore it.
        if (reinterpret_cast<HWND>(wParam) != self->page_) {
            self->noticesFromPage_ = false;
        }
    }
    return CallWindowProcW(self->sheetProc_, window, message, wParam, lParam);
}

LRESULT CALLBACK PageSheet::PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PageSheet* self = activeSheet;
    // The page's own procedure runs first, and only then is the notice code checked.
    const LRESULT result = CallWindowProcW(self->pageProc_, window, message, wParam, lParam);
    if (message == WM_NOTIFY &&
        reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(PSN_APPLY) &&
        self->OnApplied) {
        self->OnApplied();
    }
    return result;
}

void PageSheet::Pump() const {
    MSG message;
    while (PeekMessageW(&message, NULL, 0, 0, PM_REMOVE)) {
        // PropSheet_IsDialogMessage handles the sheet's keyboard navigation. Only messages it
        // declines are translated and dispatched.
        if (sheet_ == NULL || !PropSheet_IsDialogMessage(sheet_, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

std::wstring PageSheet::Text(int id) const {
    WCHAR text[1024] = L"";
    // Text longer than 1023 characters comes back cut short.
    GetDlgItemTextW(page_, id, text, 1024);
    return text;
}

int PageSheet::Selection(int list) const {
    return static_cast<int>(SendDlgItemMessageW(page_, list, CB_GETCURSEL, 0, 0));
}

int PageSheet::ItemCount(int list) const {
    return static_cast<int>(SendDlgItemMessageW(page_, list, CB_GETCOUNT, 0, 0));
}

std::wstring PageSheet::ItemText(int list, int index) const {
    WCHAR text[256] = L"";
    // CB_GETLBTEXT takes no buffer size, so the length is checked first: 256 characters plus the
    // terminator would not fit.
    if (SendDlgItemMessageW(page_, list, CB_GETLBTEXTLEN, index, 0) >= 256) {
        return L"<too long>";
    }
    SendDlgItemMessageW(page_, list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
    return text;
}

bool PageSheet::Ticked(int box) const {
    return SendDlgItemMessageW(page_, box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int PageSheet::BarPosition(int bar) const {
    // The bars are scroll bar controls, so SB_CTL is used on the control's own window.
    return GetScrollPos(Item(bar), SB_CTL);
}

int PageSheet::BarMinimum(int bar) const {
    int minimum = 0, maximum = 0;
    GetScrollRange(Item(bar), SB_CTL, &minimum, &maximum);
    return minimum;
}

int PageSheet::BarMaximum(int bar) const {
    int minimum = 0, maximum = 0;
    GetScrollRange(Item(bar), SB_CTL, &minimum, &maximum);
    return maximum;
}

bool PageSheet::ApplyEnabled() const {
    // The apply button belongs to the sheet, not to the page.
    return IsWindowEnabled(GetDlgItem(sheet_, ApplyButton)) != FALSE;
}

void PageSheet::Choose(int list, int index) {
    // CB_SETCURSEL raises no notification of its own, so the CBN_SELCHANGE that a user's choice
    // would cause is sent by hand.
    SendDlgItemMessageW(page_, list, CB_SETCURSEL, index, 0);
    Command(CBN_SELCHANGE, list);
}

void PageSheet::Click(int id) {
    SendMessageW(Item(id), BM_CLICK, 0, 0);
    Pump();
}

void PageSheet::Type(int edit, const wchar_t* text) {
    // Focus comes first so the page sees the edit gain focus. EM_SETSEL with 0 and -1 selects all
    // of the text, so EM_REPLACESEL replaces the whole entry.
    SetFocus(Item(edit));
    Pump();
    SendMessageW(Item(edit), EM_SETSEL, 0, -1);
    SendMessageW(Item(edit), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
    Pump();
}

void PageSheet::FocusAway() {
    // Moving focus to another control makes the edit lose focus, as it would when a user tabs
    // away.
    SetFocus(Item(IDC_PRINT_METHOD));
    Pump();
}

void PageSheet::Scroll(int bar, int request, int thumb) {
    // The request goes in the low word and the thumb position in the high word. lParam names the
    // bar, in the form a scroll bar control uses to notify its parent.
    SendMessageW(page_, WM_VSCROLL, MAKEWPARAM(request, thumb),
                 reinterpret_cast<LPARAM>(Item(bar)));
    Pump();
}

bool PageSheet::Apply() {
    const bool accepted = SendMessageW(sheet_, PSM_APPLY, 0, 0) != FALSE;
    Pump();
    return accepted;
}

void PageSheet::PressApplyButton() {
    SendMessageW(GetDlgItem(sheet_, ApplyButton), BM_CLICK, 0, 0);
    Pump();
}

LRESULT PageSheet::Command(WORD code, int id) {
    // The control id goes in the low word and the notice code in the high word. lParam is the
    // control's window, as in a real control notification.
    LRESULT result =
        SendMessageW(page_, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(Item(id)));
    Pump();
    return result;
}

LRESULT PageSheet::Notify(UINT code) {
    NMHDR header = {};
    // The sheet is given as the sender of the notice. idFrom stays 0.
    header.hwndFrom = sheet_;
    header.code = code;
    LRESULT result = SendMessageW(page_, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
    Pump();
    return result;
}

void SetFormName(UISetting& setting, const wchar_t* name) {
    // lstrcpynW copies at most CCHFORMNAME characters, terminator included, so a longer name is
    // cut short rather than overrunning the field.
    lstrcpynW(setting.DevMode.Public.dmFormName, name, CCHFORMNAME);
}
