/*
 * Fills the client area with the button face colour, then draws two one-pixel rows at the vertical
 * middle, shadow above highlight, each fading pixel by pixel toward the face colour.
 */
#include "Separator.h"

namespace {
COLORREF Blend(COLORREF from, COLORREF to, int step, int steps) {
    auto channel = [&](int shift) {
        const int a = (from >> shift) & 0xFF;
        const int b = (to >> shift) & 0xFF;
        // A channel going from a=0 to b=200 at step 5 of 10 gives 100; x stays below width, so the
        // last pixel stops one step short of `to`.
        return static_cast<COLORREF>(a + (b - a) * step / steps) << shift;
    };
    return channel(0) | channel(8) | channel(16);
}

void GradientLine(HDC dc, int y, int width, COLORREF from, COLORREF to) {
    for (int x = 0; x < width; ++x) {
        RECT pixel{x, y, x + 1, y + 1};
        SetBkColor(dc, Blend(from, to, x, width));
        // An opaque text output with no text fills the one-pixel rectangle with the background
        // colour.
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &pixel, nullptr, 0, nullptr);
    }
}
} // namespace

TRzSeparator::TRzSeparator(TWinControl* parent, std::wstring name, TBounds bounds)
    : TGraphicControl(parent, std::move(name), bounds) {}

void TRzSeparator::Paint(HDC dc) {
    RECT client;
    GetClientRect(Handle(), &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const int middle = client.bottom / 2;
    GradientLine(dc, middle - 1, client.right, shadow, face);
    GradientLine(dc, middle, client.right, GetSysColor(COLOR_BTNHIGHLIGHT), face);
}
