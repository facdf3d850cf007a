#pragma once

#include <string>
#include <vector>

#include "Control.h"

// An editable drop-down list: the user picks an item or types any text. Typing completes the
// text with the first item that begins with what was typed, letter case ignored. Each item may
// carry a value (Values, by position); Value gives the value of the current text.
class TRzComboBox : public TControl {
  public:
    static constexpr int kDropDownCount = 8;

    TRzComboBox(TWinControl* parent, std::wstring name, TBounds bounds,
                std::vector<std::wstring> items, std::wstring text);

    const std::vector<std::wstring>& Items() const { return FItems; }
    void SetItems(std::vector<std::wstring> items);
    const std::vector<std::wstring>& Values() const { return FValues; }
    void SetValues(std::vector<std::wstring> values) { FValues = std::move(values); }

    // The selected item, or -1.
    int ItemIndex() const;
    // Selects the item and shows its text; -1 selects none and keeps the text.
    void SetItemIndex(int index);

    // The value of the current text, as bytes of the ANSI code page: the value of the first item
    // equal to the text (letter case ignored) when it has one, else the text itself.
    std::string Value() const;

    // Runs when the user changes the text, by typing or by picking an item.
    TNotifyEvent OnChange;

    void Notify(WORD code) override;

  private:
    static LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR data);
    bool CompleteTyping(HWND edit, wchar_t typed);

    std::vector<std::wstring> FItems;
    std::vector<std::wstring> FValues;
};
