/*
 * Builds full paths of files in the driver's "3" folder. BuildDriverFilePath asks the spooler for
 * the local driver directory and passes it to JoinDriverFilePath, which appends "\3\" and the file
 * name. Each failure leaves path empty.
 */
#include "DriverDirectory.h"
#include <winspool.h>

BOOL JoinDriverFilePath(const WCHAR* directory, const WCHAR* fileName, WCHAR (&path)[MAX_PATH]) {
    static const WCHAR Folder[] = L"\\3\\";
    path[0] = L'\0';
    const int length = lstrlenW(directory) + lstrlenW(Folder) + lstrlenW(fileName);
    // The check comes before any copy; a length of exactly MAX_PATH also fails because the
    // terminator needs the last slot.
    if (length >= MAX_PATH) {
        return FALSE;
    }
    lstrcpyW(path, directory);
    lstrcatW(path, Folder);
    lstrcatW(path, fileName);
    return TRUE;
}

BOOL BuildDriverFilePath(const WCHAR* fileName, WCHAR (&path)[MAX_PATH]) {
    WCHAR directory[MAX_PATH] = L"";
    DWORD needed = 0;
    // A failed query leaves nothing usable in the buffer, so no path is built from it.
    if (!GetPrinterDriverDirectoryW(NULL, const_cast<LPWSTR>(L"Windows NT x86"), 1,
                                    reinterpret_cast<LPBYTE>(directory), sizeof(directory),
                                    &needed)) {
        path[0] = L'\0';
        return FALSE;
    }
    // Guarantees a terminator even if the reported text filled the whole buffer.
    directory[MAX_PATH - 1] = L'\0';
    return JoinDriverFilePath(directory, fileName, path);
}
