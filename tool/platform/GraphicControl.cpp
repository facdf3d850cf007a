/*
 * Paints self-drawn controls: WM_PAINT opens the paint context, hands it to the subclass's Paint
 * and closes it; every other message goes to TControl.
 */
#include "GraphicControl.h"

TGraphicControl::TGraphicControl(TWinControl* parent, std::wstring name, TBounds bounds)
    : TControl(parent, std::move(name)) {
    CreateOwn(WindowClasses::Graphic, WS_CHILD | WS_VISIBLE, 0, bounds, parent->Handle(), L"");
}

LRESULT TGraphicControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        // Nonzero reports the background as erased, so Paint must cover the whole face.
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
