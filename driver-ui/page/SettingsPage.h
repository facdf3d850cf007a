#pragma once
// The settings page's dialog procedure and the dispatchers behind it.
#include <windows.h>

// The window of the settings page (the dialog made from template 101). Set when the page is
// initialised, before it is filled; every page operation reaches its controls through it.
extern HWND PageWindow;

// The dialog procedure of the settings page (dialog 101).
INT_PTR CALLBACK SettingsPageDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Hands the sheet's notifications on: PSN_APPLY applies the page. Returns 0.
LRESULT OnPageNotify(const NMHDR* header, WPARAM wParam);

// Hands the controls' notices on to their handlers. Returns 0.
LRESULT OnPageCommand(WORD code, WORD id, HWND control);

// A list's selection changed: marks the sheet changed, then runs the list's handler.
void OnComboSelChange(WORD id, HWND control);

// Tells the property sheet that the page holds changes, so that it enables its apply button.
void MarkSheetChanged();
