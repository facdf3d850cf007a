/*
 * Wraps the standard COMBOBOX window and keeps its item texts in FItems, so that selection
 * handling and Value need not read the list back from the window. Each printable keystroke in the
 * inner edit window is offered to CompleteTyping through a subclass. Selection and edit notices
 * arrive in Notify from the parent's WM_COMMAND and run OnChange.
 */
#include "ComboBox.h"

#include <commctrl.h>

#include "ComboValue.h"
#include "AnsiText.h"
#include "Events.h"

namespace {
constexpr UINT_PTR kCompletionSubclass = 1;

std::vector<std::string> ToAnsi(const std::vector<std::wstring>& texts) {
    std::vector<std::string> result;
    result.reserve(texts.size());
    for (const auto& text : texts)
        result.push_back(::ToAnsi(text));
    return result;
}

std::wstring WindowText(HWND window) {
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}
} // namespace

TRzComboBox::TRzComboBox(TWinControl* parent, std::wstring name, TBounds bounds,
                         std::vector<std::wstring> items, std::wstring text)
    : TControl(parent, std::move(name)) {
    // The window's height includes the dropped-down list; the closed box takes the font's height.
    const int closedHeight = bounds.Height ? bounds.Height : 21;
    // Example: with no height given, 21 + 8 * 14 + 2 = 135 pixels for the window, list included.
    bounds.Height = closedHeight + kDropDownCount * 14 + 2;
    CreateStandard(L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 0, bounds,
                   L"");
    SetItems(std::move(items));
    SetText(text);

    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    // The box's address is passed as subclass data; EditProc casts it back to reach this box.
    if (GetComboBoxInfo(Handle(), &info) && info.hwndItem)
        SetWindowSubclass(info.hwndItem, EditProc, kCompletionSubclass,
                          reinterpret_cast<DWORD_PTR>(this));
}

void TRzComboBox::SetItems(std::vector<std::wstring> items) {
    FItems = std::move(items);
    // The current text is saved first, because CB_RESETCONTENT also clears the edit field; it is
    // put back after the items are added.
    const std::wstring text = Text();
    SendMessageW(Handle(), CB_RESETCONTENT, 0, 0);
    for (const auto& item : FItems)
        SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    SetText(text);
}

int TRzComboBox::ItemIndex() const {
    return static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
}

void TRzComboBox::SetItemIndex(int index) {
    if (index < 0) {
        const std::wstring text = Text();
        // Clearing the selection also empties the edit field, so the text is saved before and
        // restored after.
        SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        SetText(text);
        return;
    }
    SendMessageW(Handle(), CB_SETCURSEL, index, 0);
}

std::string TRzComboBox::Value() const {
    return ComboBoxValue(::ToAnsi(Text()), ToAnsi(FItems), ToAnsi(FValues));
}

void TRzComboBox::Notify(WORD code) {
    if (code == CBN_SELCHANGE) {
        // The box shows the picked item only after this notice; the handler must see it now.
        const int index = ItemIndex();
        if (index >= 0 && index < static_cast<int>(FItems.size()))
            SetText(FItems[index]);
        Fire(OnChange, this);
    } else if (code == CBN_EDITCHANGE) {
        Fire(OnChange, this);
    }
}

bool TRzComboBox::CompleteTyping(HWND edit, wchar_t typed) {
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::wstring text = WindowText(edit);
    // Only typing at the end of the text completes it; an edit in the middle stays as typed.
    if (end != text.size())
        return false;
    // Example: with text "Ca" and "a" selected from position 1, typing "b" gives the prefix "Cb",
    // because the selected part is what the keystroke replaces.
    const std::wstring prefix = text.substr(0, start) + typed;
    const LRESULT found = SendMessageW(Handle(), CB_FINDSTRING, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(prefix.c_str()));
    if (found == CB_ERR)
        return false;
    SendMessageW(Handle(), CB_SETCURSEL, found, 0);
    // The selection runs from the end of the typed prefix to the end of the text, so the completed
    // part is highlighted and the next keystroke replaces it.
    SendMessageW(edit, EM_SETSEL, prefix.size(), -1);
    Fire(OnChange, this);
    return true;
}

LRESULT CALLBACK TRzComboBox::EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR data) {
    // Only printable characters typed without Ctrl are offered for completion. Control characters
    // such as Backspace (code 8) lie below a space and go straight to the edit window.
    if (message == WM_CHAR && wParam >= L' ' && !(GetKeyState(VK_CONTROL) & 0x8000)) {
        auto* box = reinterpret_cast<TRzComboBox*>(data);
        if (box->CompleteTyping(edit, static_cast<wchar_t>(wParam)))
            return 0;
    } else if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(edit, EditProc, id);
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}
