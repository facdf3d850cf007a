#pragma once
// The two display operations that the fill and the handlers share.
#include <windows.h>

// Switches the page-mode controls: the frame 1002 and the boxes 1009 and 1003 follow the flag;
// the custom-size edits and bars are on only in page mode with 1003 ticked.
void EnablePageModeControls(BOOL pageMode);

// Composes the explanation of the chosen mode into 1037 from the controls (not the record).
void UpdateModeDescription();
