#pragma once

#include "Control.h"

// Text on the window's background, in the window-text colour unless given another. A carriage
// return in the caption starts a new line. An automatically sized label takes the size of its
// text; a label of fixed size keeps its bounds and wraps long lines at its width.
class TRzLabel : public TControl {
  public:
    enum Sizing { AutoSize, FixedSize };

    TRzLabel(TWinControl* parent, std::wstring name, TBounds bounds, const std::wstring& caption,
             Sizing sizing = AutoSize);

    void SetCaption(const std::wstring& caption) override;

    COLORREF FontColor() const { return FColor; }
    void SetFontColor(COLORREF color);

    HBRUSH ControlColor(HDC dc) override;

  private:
    void FitText();

    COLORREF FColor;
    Sizing FSizing;
};

constexpr COLORREF clBlue = RGB(0, 0, 255);
constexpr COLORREF clRed = RGB(255, 0, 0);
