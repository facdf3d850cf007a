/*
 * Defines the plug-in's per-process state, all null or zero until set.
 */
#include "ModuleGlobals.h"

HINSTANCE ModuleInstance = NULL;
HMODULE StringLibrary = NULL;
HMODULE ImageLibrary = NULL;
UISetting* CurrentSetting = NULL;
int PageCursor = 0;
