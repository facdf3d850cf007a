#include "ListHandlers.h"

// The list handlers come with the record writes of the lists; until then a change is only
// reported to the sheet.
void OnPrintMethodChange() {}
void OnPrintModeChange() {}
void OnResolutionChange() {}
void ApplyPaperSelection() {}
