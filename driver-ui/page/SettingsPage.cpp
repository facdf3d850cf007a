#include "SettingsPage.h"

INT_PTR CALLBACK SettingsPageDlgProc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG ? TRUE : FALSE;
}
