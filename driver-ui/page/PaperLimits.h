#pragma once
// The bounds of the page's custom paper size, in whole millimetres, and the largest paper in the
// DEVMODE's tenths of a millimetre.
#include <windows.h>
#include "SettingsRecord.h"

constexpr int MinCustomWidth = 20;  // millimetres
constexpr int MinCustomLength = 30; // millimetres

// The longest size that the DEVMODE's 16-bit fields hold: 32767 tenths, so 3276 whole
// millimetres on the page.
constexpr SHORT LargestTenths = 32767;
constexpr int LargestMillimetres = LargestTenths / 10;

// The upper bound of a custom size for a printer maximum in micrometres: the maximum in whole
// millimetres, cut to what the DEVMODE can hold so that every size the page offers is stored
// as shown.
constexpr int CustomSizeMaximum(LONG maximumMicrons) {
    const LONG millimetres = MicronsToMillimetres(maximumMicrons);
    return millimetres > LargestMillimetres ? LargestMillimetres : millimetres;
}

// A printer maximum in tenths of a millimetre for the DEVMODE, cut to the largest the field
// holds instead of wrapping round to a wrong (negative) size.
constexpr SHORT MaximumInTenths(LONG maximumMicrons) {
    const LONG tenths = maximumMicrons / 100;
    return tenths > LargestTenths ? LargestTenths : static_cast<SHORT>(tenths);
}

// The length edit takes a fourth digit only where the printer's longest paper needs it.
constexpr int LengthEditDigits(int maximumMillimetres) {
    return maximumMillimetres >= 1000 ? 4 : 3;
}

static_assert(CustomSizeMaximum(300000) == 300);
static_assert(CustomSizeMaximum(3276800) == 3276);
static_assert(MaximumInTenths(58000) == 580);
static_assert(MaximumInTenths(3276799) == 32767);
static_assert(MaximumInTenths(4000000) == 32767);
