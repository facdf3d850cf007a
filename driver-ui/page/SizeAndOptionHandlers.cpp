#include "SizeAndOptionHandlers.h"

// Not built yet: the size controls and boxes do nothing beyond their own window behaviour.
void OnSizeEditKillFocus(WORD, HWND) {}
LRESULT OnSizeScroll(int, int, HWND) {
    return 0;
}
void OnButtonClicked(WORD, HWND) {}
