#pragma once
// Conversion of paper names between the system's ANSI code page and wide characters.
#include <windows.h>

// Converts the NUL-terminated ANSI text; the destination must hold as many wide characters as
// the source has bytes, terminator included. Returns the destination.
WCHAR* AnsiToWide(WCHAR* destination, const CHAR* source);

// The reverse conversion; the destination's capacity is taken as one byte per source character
// and terminator, so a text whose ANSI form is longer comes out cut. Returns the destination.
CHAR* WideToAnsi(CHAR* destination, const WCHAR* source);
