#pragma once

#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include "Object.h"

// Position and size of a control within its parent, in pixels.
struct TBounds {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

class TForm;
class TWinControl;

// The window procedure of the layer's own classes: it passes each message to the control's WndProc.
LRESULT CALLBACK OwnWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// A component of a window: a Windows window of its own, inside a parent container that owns it.
class TControl : public TObject {
  public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;
    ~TControl() override;

    const std::wstring& Name() const { return FName; }
    HWND Handle() const { return FHandle; }
    TWinControl* Parent() const { return FParent; }
    TForm* ParentForm() const;
    TBounds Bounds() const;

    bool Enabled() const;
    virtual void SetEnabled(bool enabled);
    // The control's own visibility (its parents may still hide it).
    bool Visible() const;
    void SetVisible(bool visible);

    std::wstring Caption() const;
    virtual void SetCaption(const std::wstring& caption);
    std::wstring Text() const { return Caption(); }
    void SetText(const std::wstring& text) { SetCaption(text); }

    // Shown as a tooltip while the mouse pointer rests on the control.
    const std::wstring& Hint() const { return FHint; }
    void SetHint(const std::wstring& hint);

    // A notification (WM_COMMAND code) that the parent passes back to the control that sent it.
    virtual void Notify(WORD code) { (void)code; }
    // The colours of a standard control, asked by its parent (WM_CTLCOLOR...); null for the
    // default.
    virtual HBRUSH ControlColor(HDC dc) {
        (void)dc;
        return nullptr;
    }

    static TControl* FromHandle(HWND window);

  protected:
    TControl(TWinControl* parent, std::wstring name);

    // Creates the window of a standard control (BUTTON, EDIT, ...) with the parent's font.
    void CreateStandard(const wchar_t* className, DWORD style, DWORD exStyle, TBounds bounds,
                        const std::wstring& text);
    // Creates the window of one of the layer's own classes; its messages reach WndProc.
    void CreateOwn(const wchar_t* className, DWORD style, DWORD exStyle, TBounds bounds,
                   HWND parent, const std::wstring& text);
    void UseParentFont();

    virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    friend LRESULT CALLBACK OwnWindowProc(HWND, UINT, WPARAM, LPARAM);
    void Attach(HWND window);
    void Detach();

    std::wstring FName;
    TWinControl* FParent;
    HWND FHandle = nullptr;
    std::wstring FHint;
};

// A control that holds other controls: it owns them, places them in its own coordinates and
// passes their notifications back to them.
class TWinControl : public TControl {
  public:
    ~TWinControl() override;

    const std::vector<std::unique_ptr<TControl>>& Controls() const { return FControls; }
    // The component of this name anywhere inside, or null.
    TControl* FindComponent(const std::wstring& name) const;

  protected:
    using TControl::TControl;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    friend class TControl;
    void Insert(TControl* control);

    std::vector<std::unique_ptr<TControl>> FControls;
};

// The layer's own window classes, registered once per process.
namespace WindowClasses {
constexpr const wchar_t* Form = L"LunvikForm";
constexpr const wchar_t* Container = L"LunvikContainer";
constexpr const wchar_t* Graphic = L"LunvikGraphic";
} // namespace WindowClasses
