#pragma once
#include <windows.h>

// The dialog procedure of the settings page (dialog 101).
INT_PTR CALLBACK SettingsPageDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
