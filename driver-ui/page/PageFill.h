#pragma once
// Filling the settings page from the current settings record.
#include <windows.h>

// Sets every list, scroll bar, edit, check box and explanation of the page from the record at
// CurrentSetting. The two arguments are ignored. Returns TRUE.
BOOL FillSettingsPage(WPARAM wParam, LPARAM lParam);
