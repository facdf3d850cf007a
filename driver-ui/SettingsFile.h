#pragma once
// A small record of three values kept in "Kavri.set" in the driver's "3" folder.
#include <windows.h>

struct SettingsFileRecord {
    INT32 FirstValue;
    INT32 SecondValue;
    INT32 ThirdValue;
};
static_assert(sizeof(SettingsFileRecord) == 12);

// Writes the 12 bytes at the start of the file, creating it when missing; later bytes stay.
// TRUE only when all 12 bytes were written.
BOOL WriteSettingsFile(SettingsFileRecord record);

// Reads the first 12 bytes; a file that cannot be opened or read whole gives the defaults.
// Always TRUE.
BOOL ReadSettingsFile(SettingsFileRecord* record);

// The defaults 1, 0, 0. Always TRUE.
BOOL InitSettingsFileRecord(SettingsFileRecord* record);
