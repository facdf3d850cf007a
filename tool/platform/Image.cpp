#include "Image.h"

TImage::TImage(TWinControl* parent, std::wstring name, TBounds bounds)
    : TControl(parent, std::move(name)) {
    CreateOwn(WindowClasses::Graphic, WS_CHILD | WS_VISIBLE, 0, bounds, parent->Handle(), L"");
}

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

LRESULT TImage::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Handle(), &paint);
        Paint(dc);
        EndPaint(Handle(), &paint);
        return 0;
    }
    }
    return TControl::WndProc(message, wParam, lParam);
}
