/*
 * Builds the edit controls. Each kind passes its own EDIT styles to one shared constructor, which
 * adds a tab stop and a sunken client edge, fills in a missing height and lifts the text limit
 * once the window exists. The one-line kinds scroll sideways; the memo wraps its lines and keeps
 * Enter.
 */
#include "Edits.h"

TCustomEdit::TCustomEdit(TWinControl* parent, std::wstring name, TBounds bounds,
                         const std::wstring& text, DWORD style)
    : TControl(parent, std::move(name)) {
    // A height of 0 means none was given and takes kDefaultHeight, 21 pixels.
    if (bounds.Height == 0)
        bounds.Height = kDefaultHeight;
    CreateStandard(L"EDIT", style | WS_TABSTOP, WS_EX_CLIENTEDGE, bounds, text);
    // 0 lifts the limit to the largest text the control can hold.
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
}

TRzEdit::TRzEdit(TWinControl* parent, std::wstring name, TBounds bounds, const std::wstring& text)
    : TCustomEdit(parent, std::move(name), bounds, text, ES_LEFT | ES_AUTOHSCROLL) {}

TRzMaskEdit::TRzMaskEdit(TWinControl* parent, std::wstring name, TBounds bounds,
                         const std::wstring& text)
    : TCustomEdit(parent, std::move(name), bounds, text, ES_LEFT | ES_AUTOHSCROLL) {}

// Without ES_AUTOHSCROLL a multiline edit wraps its lines at the field's width.
TRzMemo::TRzMemo(TWinControl* parent, std::wstring name, TBounds bounds, const std::wstring& text)
    : TCustomEdit(parent, std::move(name), bounds, text,
                  ES_LEFT | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN) {}
