#pragma once
// Paths of the driver's files in the "3" folder of the printer driver directory.
#include <windows.h>

// Joins directory, "\3\" and fileName into path. FALSE, with path empty, when the result would
// not fit in MAX_PATH wide characters with its terminator.
BOOL JoinDriverFilePath(const WCHAR* directory, const WCHAR* fileName, WCHAR (&path)[MAX_PATH]);

// The same for the printer driver directory of "Windows NT x86" on the local machine. FALSE
// when the spooler cannot report the directory or the path would not fit.
BOOL BuildDriverFilePath(const WCHAR* fileName, WCHAR (&path)[MAX_PATH]);
