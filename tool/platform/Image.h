#pragma once

#include "Control.h"

// Shows a picture from its top-left corner; without one it shows the window's background.
class TImage : public TControl {
  public:
    TImage(TWinControl* parent, std::wstring name, TBounds bounds);
    ~TImage() override;

    // The image takes the bitmap over and shows it; null removes the picture.
    void SetPicture(HBITMAP bitmap);
    bool HasPicture() const { return FBitmap != nullptr; }

  protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void Paint(HDC dc);

    HBITMAP FBitmap = nullptr;
};
