/*
 * Connects C++ control objects to their windows. Each window stores its object's address as a
 * window property. OwnWindowProc sets that property while the window is being created and routes
 * every message to the object's WndProc. A parent hands its WM_COMMAND and colour messages to the
 * child named by lParam. A TWinControl keeps its children in FControls, which each TControl joins
 * from its constructor, and clears them before its own window goes.
 */
#include "Control.h"

#include <mutex>

#include "Form.h"

namespace {
constexpr const wchar_t* kControlProperty = L"Lunvik.Control";

HINSTANCE Instance() {
    return GetModuleHandleW(nullptr);
}

int NextControlId() {
    // Ids below 100 stay free: the dialog keys send IDOK and IDCANCEL to the form.
    static int next = 100;
    return next++;
}

void RegisterOwnClass(const wchar_t* name, UINT style, int background) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = OwnWindowProc;
    windowClass.hInstance = Instance();
    windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A negative background leaves the class without a brush, so the default erase does not paint
    // the background.
    windowClass.hbrBackground = background < 0 ? nullptr : GetSysColorBrush(background);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

void RegisterOwnClasses() {
    static std::once_flag once;
    // Registration runs once per process, on the first CreateOwn, even when several threads call
    // it.
    std::call_once(once, [] {
        RegisterOwnClass(WindowClasses::Form, 0, COLOR_BTNFACE);
        RegisterOwnClass(WindowClasses::Container, CS_HREDRAW | CS_VREDRAW, COLOR_BTNFACE);
        RegisterOwnClass(WindowClasses::Graphic, CS_HREDRAW | CS_VREDRAW, -1);
    });
}
} // namespace

LRESULT CALLBACK OwnWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE arrives before CreateWindowExW returns, so the object is attached here from the
    // create parameter. Earlier messages, such as WM_GETMINMAXINFO, find no property and go to
    // DefWindowProcW.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        static_cast<TControl*>(create->lpCreateParams)->Attach(window);
    }
    if (TControl* control = TControl::FromHandle(window))
        return control->WndProc(message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

// From here on the parent's FControls holds this control.
TControl::TControl(TWinControl* parent, std::wstring name)
    : FName(std::move(name)), FParent(parent) {
    if (FParent)
        FParent->Insert(this);
}

TControl::~TControl() {
    if (!FHandle)
        return;
    // From here on the window's last messages go to the default procedure, not to this object.
    Detach();
    DestroyWindow(FHandle);
}

TControl* TControl::FromHandle(HWND window) {
    return static_cast<TControl*>(GetPropW(window, kControlProperty));
}

void TControl::Attach(HWND window) {
    FHandle = window;
    SetPropW(window, kControlProperty, this);
}

void TControl::Detach() {
    RemovePropW(FHandle, kControlProperty);
}

// Walks up through the parents, starting with this control, to the first TForm; returns null when
// there is none.
TForm* TControl::ParentForm() const {
    const TControl* control = this;
    while (control) {
        if (auto* form = dynamic_cast<TForm*>(const_cast<TControl*>(control)))
            return form;
        control = control->FParent;
    }
    return nullptr;
}

TBounds TControl::Bounds() const {
    RECT rect;
    GetWindowRect(FHandle, &rect);
    // GetWindowRect gives screen coordinates; mapping both corners into the parent's client area
    // gives bounds in the same terms as those passed at creation.
    if (FParent)
        MapWindowPoints(nullptr, FParent->Handle(), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

bool TControl::Enabled() const {
    return (GetWindowLongW(FHandle, GWL_STYLE) & WS_DISABLED) == 0;
}

void TControl::SetEnabled(bool enabled) {
    EnableWindow(FHandle, enabled);
    InvalidateRect(FHandle, nullptr, TRUE);
}

bool TControl::Visible() const {
    return (GetWindowLongW(FHandle, GWL_STYLE) & WS_VISIBLE) != 0;
}

void TControl::SetVisible(bool visible) {
    ShowWindow(FHandle, visible ? SW_SHOW : SW_HIDE);
}

std::wstring TControl::Caption() const {
    std::wstring text(GetWindowTextLengthW(FHandle) + 1, L'\0');
    text.resize(GetWindowTextW(FHandle, text.data(), static_cast<int>(text.size())));
    return text;
}

void TControl::SetCaption(const std::wstring& caption) {
    SetWindowTextW(FHandle, caption.c_str());
    InvalidateRect(FHandle, nullptr, TRUE);
}

void TControl::SetHint(const std::wstring& hint) {
    FHint = hint;
    if (TForm* form = ParentForm())
        form->Hints().Set(FHandle, FHint);
}

void TControl::CreateStandard(const wchar_t* className, DWORD style, DWORD exStyle, TBounds bounds,
                              const std::wstring& text) {
    // Every standard control is a visible child of its parent with its own id from NextControlId;
    // FParent must be set.
    HWND window =
        CreateWindowExW(exStyle, className, text.c_str(), style | WS_CHILD | WS_VISIBLE,
                        bounds.Left, bounds.Top, bounds.Width, bounds.Height, FParent->Handle(),
                        reinterpret_cast<HMENU>(NextControlId()), Instance(), nullptr);
    if (window)
        Attach(window);
    UseParentFont();
}

void TControl::CreateOwn(const wchar_t* className, DWORD style, DWORD exStyle, TBounds bounds,
                         HWND parent, const std::wstring& text) {
    RegisterOwnClasses();
    // A window without a parent is top-level and gets no control id, since for such windows that
    // argument names a menu.
    HMENU id = parent ? reinterpret_cast<HMENU>(NextControlId()) : nullptr;
    // this is passed as the create parameter, which OwnWindowProc reads on WM_NCCREATE to attach
    // the window, so FHandle is set before CreateWindowExW returns.
    CreateWindowExW(exStyle, className, text.c_str(), style, bounds.Left, bounds.Top, bounds.Width,
                    bounds.Height, parent, id, Instance(), this);
    if (parent)
        UseParentFont();
}

void TControl::UseParentFont() {
    if (TForm* form = ParentForm())
        SendMessageW(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(form->Font()), FALSE);
}

LRESULT TControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefaultProc(message, wParam, lParam);
}

LRESULT TControl::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(FHandle, message, wParam, lParam);
}

TWinControl::~TWinControl() {
    // The inner windows go first, while this one still exists.
    FControls.clear();
}

void TWinControl::Insert(TControl* control) {
    FControls.emplace_back(control);
}

TControl* TWinControl::FindComponent(const std::wstring& name) const {
    // Searches depth first: each child is compared before the children inside it, so the first
    // match in insertion order wins.
    for (const auto& control : FControls) {
        if (control->Name() == name)
            return control.get();
        if (auto* inner = dynamic_cast<const TWinControl*>(control.get()))
            if (TControl* found = inner->FindComponent(name))
                return found;
    }
    return nullptr;
}

LRESULT TWinControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        // lParam names the child that sent the notice and HIWORD(wParam) gives its code, such as
        // BN_CLICKED. Menu and accelerator commands have no child and fall through.
        if (TControl* control = FromHandle(reinterpret_cast<HWND>(lParam))) {
            control->Notify(HIWORD(wParam));
            return 0;
        }
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        // A child whose ControlColor returns a brush sets its own colours; otherwise the default
        // procedure picks them.
        if (TControl* control = FromHandle(reinterpret_cast<HWND>(lParam)))
            if (HBRUSH brush = control->ControlColor(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
        break;
    }
    return TControl::WndProc(message, wParam, lParam);
}
