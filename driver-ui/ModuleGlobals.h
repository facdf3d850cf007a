#pragma once
// The plug-in's state, one set per process. The host's calling order sets CurrentSetting before
// any page or the apply callback runs.
#include <windows.h>
#include "SettingsRecord.h"

extern HINSTANCE ModuleInstance; // this library: dialog 101 and strings 1 to 10 live here
extern HMODULE StringLibrary;    // KavriSTR.DLL: the page titles
extern HMODULE ImageLibrary;     // KavriIMG.DLL: the page icon
extern UISetting* CurrentSetting;
extern int PageCursor;
