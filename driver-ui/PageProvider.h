#pragma once
// The plug-in's exported interface: the host hands in its settings record, fetches the settings
// page in one of several ways, and fetches the apply callback.
#include <windows.h>
#include <commctrl.h>
#include <compstui.h>
#include "SettingsRecord.h"

extern "C" {
UINT WINAPI GetPageCount();
HPROPSHEETPAGE WINAPI GetPageAtIndex(int index);
HPROPSHEETPAGE WINAPI GetPageAtTitle(const WCHAR* title);
BOOL WINAPI Reset();
HPROPSHEETPAGE WINAPI GetNextPage();
HPROPSHEETPAGE WINAPI GetNextPageOfType(int pageType);
// In: *index the page index. Out: *index the dialog id, *instance the module holding the dialog,
// title (64 wide characters) the page title, *iconId the icon id in the image library.
DLGPROC WINAPI GetDlgInfomation(int* index, HINSTANCE* instance, WCHAR* title, int* iconId);
_CPSUICALLBACK WINAPI GetDOCUICallBack();
UISetting* WINAPI SetUISetting(UISetting* setting);
}
