/*
 * Implements the two containers, both windows of the layer's container class that clip their
 * children and let dialog keys move through them. The group box paints an etched frame with its
 * caption. On enable or disable it passes the change to its direct controls, keeping a record of
 * their former states. The panel paints only a sunken outer edge.
 */
#include "GroupBox.h"

#include "Form.h"

namespace {
constexpr DWORD kContainerStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
constexpr int kCaptionIndent = 8;
} // namespace

TRzGroupBox::TRzGroupBox(TWinControl* parent, std::wstring name, TBounds bounds,
                         const std::wstring& caption)
    : TWinControl(parent, std::move(name)) {
    CreateOwn(WindowClasses::Container, kContainerStyle, WS_EX_CONTROLPARENT, bounds,
              parent->Handle(), caption);
}

void TRzGroupBox::SetEnabled(bool enabled) {
    // Only the direct children are visited; each child's own SetEnabled decides what happens
    // inside it.
    for (const auto& control : Controls()) {
        if (!enabled) {
            // Example: with A enabled and B disabled, disabling records A as true and B as false;
            // enabling then re-enables only A.
            FRecordedEnabled[control.get()] = control->Enabled();
            control->SetEnabled(false);
            continue;
        }
        auto recorded = FRecordedEnabled.find(control.get());
        // A child with no record, such as one added after the last disable, is enabled.
        if (recorded == FRecordedEnabled.end() || recorded->second)
            control->SetEnabled(true);
    }
    TWinControl::SetEnabled(enabled);
}

void TRzGroupBox::Paint(HDC dc) {
    RECT client;
    GetClientRect(Handle(), &client);
    // The caption is drawn in the form's font so that it matches the controls; the old font is put
    // back at the end.
    HGDIOBJ oldFont = SelectObject(dc, ParentForm()->Font());
    const std::wstring caption = Caption();
    SIZE text{};
    // The height of one letter places the frame's top half way down the caption line. For example,
    // a height of 13 puts the top edge at 6, so the line passes through the text.
    GetTextExtentPoint32W(dc, L"M", 1, &text);

    RECT frame = client;
    frame.top = text.cy / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);

    if (!caption.empty()) {
        // The padding spaces and the opaque button-face background cut a gap in the frame line
        // around the caption.
        const std::wstring padded = L" " + caption + L" ";
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        SetTextColor(dc, GetSysColor(Enabled() ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        SetBkMode(dc, OPAQUE);
        TextOutW(dc, kCaptionIndent, 0, padded.c_str(), static_cast<int>(padded.size()));
    }
    SelectObject(dc, oldFont);
}

LRESULT TRzGroupBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Handle(), &paint);
        Paint(dc);
        EndPaint(Handle(), &paint);
        return 0;
    }
    return TWinControl::WndProc(message, wParam, lParam);
}

TRzPanel::TRzPanel(TWinControl* parent, std::wstring name, TBounds bounds)
    : TWinControl(parent, std::move(name)) {
    CreateOwn(WindowClasses::Container, kContainerStyle, WS_EX_CONTROLPARENT, bounds,
              parent->Handle(), L"");
}

LRESULT TRzPanel::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Handle(), &paint);
        RECT client;
        GetClientRect(Handle(), &client);
        // BDR_SUNKENOUTER draws only the outer line of a sunken border.
        DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_RECT);
        EndPaint(Handle(), &paint);
        return 0;
    }
    return TWinControl::WndProc(message, wParam, lParam);
}
