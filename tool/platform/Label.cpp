/*
 * Implements labels on the STATIC class. An automatically sized label is resized to its text after
 * creation and after each caption change. The text colour reaches the control through
 * ControlColor, which its parent calls.
 */
#include "Label.h"

#include "Form.h"

TRzLabel::TRzLabel(TWinControl* parent, std::wstring name, TBounds bounds,
                   const std::wstring& caption, Sizing sizing)
    : TControl(parent, std::move(name)), FColor(GetSysColor(COLOR_WINDOWTEXT)), FSizing(sizing) {
    // Auto-sized labels never wrap, so their width is that of the longest line; fixed labels wrap
    // at their width.
    const DWORD wrapping = sizing == AutoSize ? SS_LEFTNOWORDWRAP : SS_LEFT;
    // SS_NOPREFIX shows & as itself, just as DT_NOPREFIX measures it in FitText.
    CreateStandard(L"STATIC", wrapping | SS_NOPREFIX, 0, bounds, caption);
    FitText();
}

void TRzLabel::SetCaption(const std::wstring& caption) {
    TControl::SetCaption(caption);
    FitText();
}

void TRzLabel::FitText() {
    if (FSizing != AutoSize)
        return;
    const std::wstring text = Caption();
    HDC dc = GetDC(Handle());
    HGDIOBJ oldFont = SelectObject(dc, ParentForm()->Font());
    RECT extent{};
    // With DT_CALCRECT DrawTextW draws nothing and sets right and bottom to the text's width and
    // height, measured in the form's font.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, oldFont);
    ReleaseDC(Handle(), dc);
    SetWindowPos(Handle(), nullptr, 0, 0, extent.right, extent.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TRzLabel::SetFontColor(COLORREF color) {
    FColor = color;
    // The new colour takes effect at the next paint, when the parent asks ControlColor.
    InvalidateRect(Handle(), nullptr, TRUE);
}

HBRUSH TRzLabel::ControlColor(HDC dc) {
    SetTextColor(dc, FColor);
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
}
