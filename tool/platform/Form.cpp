/*
 * Implements the top-level form. The constructor makes the default font, then the hidden window,
 * then the tooltip holder, which needs the window's handle. Show runs the show event before the
 * window appears. Close asks the close event for an action and then ends the application, hides or
 * minimises. WndProc turns the window's WM_CLOSE into Close. FormDestroyer fires the destroy event
 * before the form is deleted.
 */
#include "Form.h"

#include "Application.h"

namespace {
// There is no WS_VISIBLE, so the form starts hidden, and no thick frame or maximise box, so the
// user cannot resize it.
constexpr DWORD kFormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;

// "MS Sans Serif" of 8 points at 96 pixels per inch: 11 pixels high.
HFONT CreateDefaultFont() {
    // A negative height asks for the character height rather than the cell height.
    return CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
}
} // namespace

void FormDestroyer::operator()(TForm* form) const {
    Fire(form->OnDestroy, form);
    delete form;
}

TForm::TForm() : TWinControl(nullptr, L"") {
    FFont = CreateDefaultFont();
    CreateOwn(WindowClasses::Form, kFormStyle, kFormExStyle,
              {CW_USEDEFAULT, CW_USEDEFAULT, 320, 240}, nullptr, L"");
    FHints = std::make_unique<THints>(Handle());
}

TForm::~TForm() {
    FHints.reset();
    if (FFont)
        DeleteObject(FFont);
}

void TForm::SetClientSize(int width, int height) {
    // Example: for a 300 by 200 client area the rectangle grows by the caption and border of
    // kFormStyle, so the window is set larger and its client then measures exactly 300 by 200.
    RECT rect{0, 0, width, height};
    AdjustWindowRectEx(&rect, kFormStyle, FALSE, kFormExStyle);
    SetWindowPos(Handle(), nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm::SetPosition(int left, int top) {
    SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

SIZE TForm::ClientSize() const {
    RECT rect;
    GetClientRect(Handle(), &rect);
    // The client rectangle always starts at 0,0, so right and bottom are the width and height.
    return {rect.right, rect.bottom};
}

void TForm::Show() {
    Fire(OnShow, this);
    ShowWindow(Handle(), SW_SHOWNORMAL);
    UpdateWindow(Handle());
}

void TForm::Close() {
    // caHide stays the answer when there is no close event or the event leaves the action alone.
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == caNone)
        return;
    // For the main form any action but caNone ends the application; for other forms caFree is
    // handled like caHide.
    if (Application.MainForm() == this)
        Application.Terminate();
    else if (action == caMinimize)
        ShowWindow(Handle(), SW_MINIMIZE);
    else
        ShowWindow(Handle(), SW_HIDE);
}

LRESULT TForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        // An error in the close event abandons the close; the window stays as it was.
        RunGuarded([this] { Close(); });
        // Returning 0 without the default procedure keeps WM_CLOSE from destroying the window, so
        // hiding or ending is left to Close.
        return 0;
    }
    return TWinControl::WndProc(message, wParam, lParam);
}
