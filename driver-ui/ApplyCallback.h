#pragma once
// Handing the record's DEVMODE on: the apply callback of the common property sheet UI, the
// DEVMODE merge behind it, and the write-back of the printer's default DEVMODE.
#include <windows.h>
#include <compstui.h>
#include <cstddef>
#include "SettingsRecord.h"

static_assert(offsetof(CPSUICBPARAM, Reason) == 2);
static_assert(offsetof(CPSUICBPARAM, UserData) == 24);
static_assert(offsetof(CPSUICBPARAM, Result) == 28);

// On the apply-now reason, copies CurrentSetting's DEVMODE block into the record at UserData and
// merges it into that record's OutDevMode. Returns CPSUICB_ACTION_ITEMS_APPLIED or _NONE.
LONG CALLBACK DOCUICallBack(PCPSUICBPARAM param);

// Copies source into dest; a template, when given, caps both part sizes. TRUE when bytes were
// copied. dest must have room for the sizes the merge gives it.
BOOL MergeDevMode(const DEVMODEW* source, const DEVMODEW* templ, DEVMODEW* dest);

// Copies both parts of source into dest within dest's own sizes; returns the bytes copied.
DWORD CopyDevModeParts(const DEVMODEW* source, DEVMODEW* dest);

// With ModeSavePrinterDefaults set, stores the record's DEVMODE as the printer's default through
// the spooler. FALSE on every failure.
BOOL SavePrinterDefaults(UISetting* setting);
