#pragma once
// Texts of the settings page: the library's own strings and numbers shown in controls.
#include <windows.h>
#include "SettingsRecord.h"

// Room for every text the page loads or composes.
constexpr int PageTextSize = 256;
// LoadStringW's limit for the page's strings, terminator included.
constexpr int PageStringLimit = 255;
// A listed paper's name in wide characters: at most 31 characters and the terminator.
constexpr int PaperNameSize = 32;

// Loads string id of the library's own table into buffer (PageTextSize characters).
WCHAR* LoadPageString(UINT id, WCHAR* buffer);

// Sets the text of a page control to string id of the library's own table.
void SetItemToString(int control, UINT id);

// Sets the text of a page control to a number in decimal.
void SetItemToNumber(int control, int number);

// Whether a check box of the page is ticked.
bool IsTicked(int control);

// Ticks or unticks a check box of the page.
void SetTick(int control, bool ticked);

// The paper's name in wide characters, converted from the ANSI code page. A name that fills all
// 32 bytes without a terminator is cut to 31 bytes rather than read past its field.
WCHAR* ListedPaperName(const PaperInfo& paper, WCHAR (&name)[PaperNameSize]);
