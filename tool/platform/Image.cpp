/*
 * Shows a loaded picture. LoadFromFile reads the file into a pixel record and copies it into a
 * screen bitmap, and only then replaces the old picture and bitmap. A failure at either step
 * therefore leaves the previous picture shown. Paint fills the face with the button colour and
 * copies the picture over it, clipped to the control.
 */
#include "Image.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {
// A screen bitmap of the picture: 32 bits a pixel, rows from the top, each pixel 0x00RRGGBB.
HBITMAP ScreenBitmap(const BmpImage& picture) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width;
    // A negative height makes the rows run from the top, as the picture stores them; for example,
    // a 10 by 4 picture gives -4.
    info.bmiHeader.biHeight = -picture.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        throw std::runtime_error("Out of system resources");
    // At 32 bits a pixel the rows need no padding, so the pixels go across in one block.
    std::memcpy(bits, picture.pixels.data(), picture.pixels.size() * sizeof picture.pixels[0]);
    return bitmap;
}
} // namespace

TImage::TImage(TWinControl* parent, std::wstring name, TBounds bounds)
    : TGraphicControl(parent, std::move(name), bounds) {}

TImage::~TImage() {
    if (FBitmap)
        DeleteObject(FBitmap);
}

void TImage::LoadFromFile(const std::wstring& fileName) {
    BmpImage picture = LoadBmpFile(fileName);
    HBITMAP bitmap = ScreenBitmap(picture);
    if (FBitmap)
        DeleteObject(FBitmap);
    FBitmap = bitmap;
    FPicture = std::move(picture);
    // Paint fills the whole face first, so no part of a larger previous picture stays behind.
    InvalidateRect(Handle(), nullptr, TRUE);
}

void TImage::Paint(HDC dc) {
    RECT client;
    GetClientRect(Handle(), &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    if (!FBitmap)
        return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, FBitmap);
    // Example: a 100 by 80 control with a 120 by 50 picture copies 100 by 50 pixels, and the rest
    // stays the button colour.
    BitBlt(dc, 0, 0, std::min<LONG>(client.right, FPicture.width),
           std::min<LONG>(client.bottom, FPicture.height), source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}
