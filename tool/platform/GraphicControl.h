#pragma once

#include "Control.h"

// A control that draws itself: a window of the layer's graphic class whose whole face is
// painted by Paint, so the background is never erased first (no flicker).
class TGraphicControl : public TControl {
  protected:
    TGraphicControl(TWinControl* parent, std::wstring name, TBounds bounds);

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    virtual void Paint(HDC dc) = 0;
};
