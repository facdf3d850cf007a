/*
 * Keeps one tooltip window per form, owned by the form's window, with one tool for each control,
 * keyed by the control's handle. Set replaces a control's tool by deleting it and adding it again;
 * Get reads the text back from the tooltip.
 */
#include "Hints.h"

#include <commctrl.h>

namespace {
TOOLINFOW ToolOf(HWND form, HWND control) {
    TOOLINFOW tool{};
    // The older layout of the record, which every version of the common controls takes.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // TTF_IDISHWND makes uId the control's handle and the tool cover the whole control;
    // TTF_SUBCLASS lets the tooltip watch the control's mouse messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = form;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    return tool;
}
} // namespace

THints::THints(HWND form) : FForm(form) {
    // The tooltip class must be registered before its window can be created.
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    FTooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form,
                               nullptr, GetModuleHandleW(nullptr), nullptr);
}

THints::~THints() {
    if (FTooltip)
        DestroyWindow(FTooltip);
}

void THints::Set(HWND control, const std::wstring& hint) {
    TOOLINFOW tool = ToolOf(FForm, control);
    // Any earlier tool of the control is removed first, so each control keeps at most one.
    SendMessageW(FTooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    if (hint.empty())
        return;
    std::wstring text = hint;
    // The tooltip keeps its own copy of the text on TTM_ADDTOOLW, so a local string is enough.
    tool.lpszText = text.data();
    SendMessageW(FTooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

std::wstring THints::Get(HWND control) const {
    TOOLINFOW tool = ToolOf(FForm, control);
    wchar_t text[256] = L"";
    tool.lpszText = text;
    // When the control has no tool the call fails and the hint reads as empty.
    if (!SendMessageW(FTooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)))
        return {};
    return text;
}
