#include "SettingsFile.h"
#include "DriverDirectory.h"

namespace {

// Opens the file sharing reading only, creating it when missing.
HANDLE OpenSettingsFile(DWORD access) {
    WCHAR path[MAX_PATH];
    if (!BuildDriverFilePath(L"Kavri.set", path)) {
        return INVALID_HANDLE_VALUE;
    }
    return CreateFileW(path, access, FILE_SHARE_READ, NULL, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                       NULL);
}

} // namespace

BOOL WriteSettingsFile(SettingsFileRecord record) {
    HANDLE file = OpenSettingsFile(GENERIC_WRITE);
    if (file == INVALID_HANDLE_VALUE) {
        return FALSE;
    }
    DWORD written = 0;
    const BOOL ok = WriteFile(file, &record, sizeof(record), &written, NULL);
    CloseHandle(file);
    return ok && written == sizeof(record);
}

BOOL ReadSettingsFile(SettingsFileRecord* record) {
    HANDLE file = OpenSettingsFile(GENERIC_READ);
    if (file == INVALID_HANDLE_VALUE) {
        return InitSettingsFileRecord(record);
    }
    DWORD read = 0;
    // A short read counts as no read: all three values fall back, also those already filled.
    if (!ReadFile(file, record, sizeof(*record), &read, NULL) || read != sizeof(*record)) {
        InitSettingsFileRecord(record);
    }
    CloseHandle(file);
    return TRUE;
}

BOOL InitSettingsFileRecord(SettingsFileRecord* record) {
    record->FirstValue = 1;
    record->SecondValue = 0;
    record->ThirdValue = 0;
    return TRUE;
}
