#pragma once

#include <string>

#include <windows.h>

// The hints of one form's controls, shown as tooltips while the mouse pointer rests on them.
class THints {
  public:
    explicit THints(HWND form);
    ~THints();
    THints(const THints&) = delete;
    THints& operator=(const THints&) = delete;

    // Gives the control its hint; an empty hint shows nothing.
    void Set(HWND control, const std::wstring& hint);
    std::wstring Get(HWND control) const;

  private:
    HWND FTooltip = nullptr;
    HWND FForm;
};
