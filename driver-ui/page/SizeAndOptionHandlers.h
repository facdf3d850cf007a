#pragma once
// The handlers of the custom paper size, the check boxes and the maker's button.
#include <windows.h>

// A size edit (1005 or 1006) lost the focus: clamps its number and moves the paired bar.
void OnSizeEditKillFocus(WORD id, HWND edit);

// A scroll request from a size bar (1007 or 1008), used as a spin control. Returns 0.
LRESULT OnSizeScroll(int request, int thumbPosition, HWND bar);

// A click on a control of the page.
void OnButtonClicked(WORD id, HWND control);
