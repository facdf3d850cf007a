#pragma once
// The handlers of the page's drop-down lists. Each reads its list's selection itself.

// Print method list 1085: writes PrintMethod and its explanation 1036.
void OnPrintMethodChange();

// Mode list 1086: writes PageMode, switches the page-mode controls, refreshes 1037.
void OnPrintModeChange();

// Resolution list 1090: writes dmPrintQuality and dmYResolution.
void OnResolutionChange();

// Paper-size list 1092: writes the selected listed paper into the record, refreshes 1037.
void ApplyPaperSelection();
