#include "Image.h"

TImage::TImage(TWinControl* parent, std::wstring name, TBounds bounds)
    : TGraphicControl(parent, std::move(name), bounds) {}

TImage::~TImage() {
    if (FBitmap)
        DeleteObject(FBitmap);
}

void TImage::SetPicture(HBITMAP bitmap) {
    if (FBitmap)
        DeleteObject(FBitmap);
    FBitmap = bitmap;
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
    BitBlt(dc, 0, 0, client.right, client.bottom, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}
