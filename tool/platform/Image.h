#pragma once

#include "GraphicControl.h"

// Shows a picture from its top-left corner; without one it shows the window's background.
class TImage : public TGraphicControl {
  public:
    TImage(TWinControl* parent, std::wstring name, TBounds bounds);
    ~TImage() override;

    // The image takes the bitmap over and shows it; null removes the picture.
    void SetPicture(HBITMAP bitmap);
    bool HasPicture() const { return FBitmap != nullptr; }

  private:
    void Paint(HDC dc) override;

    HBITMAP FBitmap = nullptr;
};
