#pragma once

#include "Control.h"

// A horizontal line across the control's middle, drawn with a gradient from the shadow colour
// at the left to the window's background at the right.
class TRzSeparator : public TControl {
  public:
    TRzSeparator(TWinControl* parent, std::wstring name, TBounds bounds);

  protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void Paint(HDC dc);
};
