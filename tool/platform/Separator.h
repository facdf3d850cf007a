#pragma once

#include "GraphicControl.h"

// A horizontal line across the control's middle, drawn with a gradient from the shadow colour
// at the left to the window's background at the right.
class TRzSeparator : public TGraphicControl {
  public:
    TRzSeparator(TWinControl* parent, std::wstring name, TBounds bounds);

  private:
    void Paint(HDC dc) override;
};
