/*
 * Creates the standard push-button window with a default height, and turns the BN_CLICKED notice
 * that the parent routes to Notify into OnClick.
 */
#include "Buttons.h"

#include "Events.h"

TButtonControl::TButtonControl(TWinControl* parent, std::wstring name, TBounds bounds,
                               const std::wstring& caption)
    : TControl(parent, std::move(name)) {
    if (bounds.Height == 0)
        bounds.Height = kDefaultHeight;
    CreateStandard(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, bounds, caption);
}

void TButtonControl::Click() {
    Fire(OnClick, this);
}

void TButtonControl::Notify(WORD code) {
    if (code == BN_CLICKED)
        Click();
}
