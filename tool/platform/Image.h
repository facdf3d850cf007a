#pragma once

#include <cstdint>
#include <string>

#include "BmpReader.h"
#include "GraphicControl.h"

// Shows a picture from its top-left corner; without one it shows the window's background.
class TImage : public TGraphicControl {
  public:
    TImage(TWinControl* parent, std::wstring name, TBounds bounds);
    ~TImage() override;

    // Loads a picture file, the kind chosen by its extension, and shows it at once. A file that
    // cannot be loaded throws (EInvalidGraphic, EFOpenError) and leaves the previous picture.
    void LoadFromFile(const std::wstring& fileName);

    // The picture's size in pixels; 0 by 0 without a picture.
    int PictureWidth() const { return FPicture.width; }
    int PictureHeight() const { return FPicture.height; }
    // The colour of a pixel of the picture as 0xRRGGBB; column 0 is the left, row 0 the top.
    std::uint32_t PixelColour(int column, int row) const { return FPicture.Pixel(column, row); }

  private:
    void Paint(HDC dc) override;

    BmpImage FPicture;
    HBITMAP FBitmap = nullptr; // the picture as the screen shows it
};
