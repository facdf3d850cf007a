#pragma once
// The settings page shown as a driver's host shows it: the built plug-in loaded by the test host,
// the record handed in, the page in a real modeless property sheet. Messages are pumped after
// each user action, and the change notices that reach the sheet are counted.
#include <windows.h>
#include <commctrl.h>
#include <functional>
#include <string>
#include "SettingsRecord.h"
#include "TestHost.h"

class PageSheet {
  public:
    // Loads the plug-in, hands it the record and shows its page. The record must outlive this.
    explicit PageSheet(UISetting& setting);
    ~PageSheet();
    PageSheet(const PageSheet&) = delete;
    PageSheet& operator=(const PageSheet&) = delete;

    bool Shown() const { return page_ != NULL; }
    HWND Sheet() const { return sheet_; }
    HWND Page() const { return page_; }
    const testhost::Plugin& Plugin() const { return plugin_; }
    // Message boxes shown while the page lived.
    const testhost::MessageBoxWatcher& Boxes() const { return boxes_; }

    // Reading the controls.
    HWND Item(int id) const { return GetDlgItem(page_, id); }
    std::wstring Text(int id) const;
    int Selection(int list) const;
    int ItemCount(int list) const;
    std::wstring ItemText(int list, int index) const;
    bool Ticked(int box) const;
    bool Enabled(int id) const { return IsWindowEnabled(Item(id)) != FALSE; }
    int BarPosition(int bar) const;
    int BarMinimum(int bar) const;
    int BarMaximum(int bar) const;
    bool ApplyEnabled() const;

    // The user's actions, each followed by a pump of the queue.
    void Choose(int list, int index);         // CB_SETCURSEL and the list's CBN_SELCHANGE
    void Click(int id);                       // BM_CLICK
    void Type(int edit, const wchar_t* text); // focus the edit, replace its text
    void FocusAway();                         // focus the print method list, as a user tabbing away
    void Scroll(int bar, int request, int thumb = 0); // WM_VSCROLL from the bar
    bool Apply();            // PSM_APPLY to the sheet; its answer: whether every page accepted
    void PressApplyButton(); // BM_CLICK on the sheet's apply button
    LRESULT Command(WORD code, int id); // a WM_COMMAND notice from a control
    LRESULT Notify(UINT code);          // a WM_NOTIFY from the sheet, with the page's result
    LONG_PTR MessageResult() const { return GetWindowLongPtrW(page_, DWLP_MSGRESULT); }

    // PSM_CHANGED messages that reached the sheet since the sheet was shown or the last reset.
    int ChangeNotices() const { return changeNotices_; }
    void ResetChangeNotices() { changeNotices_ = 0; }
    // Whether every change notice named the page window as the sender.
    bool NoticesNamedThePage() const { return noticesFromPage_; }
    // Runs when a change notice reaches the sheet, before the sheet handles it.
    std::function<void()> OnChangeNotice;
    // Runs each time the page has handled a PSN_APPLY, that is after the plug-in has written the
    // record: on the sheet's OK and apply buttons and on PSM_APPLY alike.
    std::function<void()> OnApplied;

    void Pump() const;

  private:
    static LRESULT CALLBACK SheetProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // In this order: the plug-in's start-up needs the resource libraries, and a box it shows
    // must not block the test.
    testhost::MessageBoxWatcher boxes_;
    bool librariesInstalled_;
    testhost::Plugin plugin_;
    HWND sheet_ = NULL;
    HWND page_ = NULL;
    WNDPROC sheetProc_ = nullptr;
    WNDPROC pageProc_ = nullptr;
    int changeNotices_ = 0;
    bool noticesFromPage_ = true;
};

// Sets a record's DEVMODE form name.
void SetFormName(UISetting& setting, const wchar_t* name);
