#pragma once
// The settings record that the driver's user-interface host owns and hands to the plug-in, with
// the printer's paper data and the driver's DEVMODE block. The host and the driver's rendering
// module fix these layouts byte for byte, so every field offset is pinned below.
#include <windows.h>
#include <cstddef>

static_assert(sizeof(void*) == 4, "the host's records have the 32-bit layout");

// One entry of the printer's paper list. Measures are in micrometres.
struct PaperInfo {
    CHAR Name[32]; // ANSI code page, NUL-terminated within the 32 bytes
    LONG Width;
    LONG Length;
    LONG ImageableLeft;   // from the paper's left edge
    LONG ImageableTop;    // from the paper's top edge
    LONG ImageableRight;  // from the paper's left edge
    LONG ImageableBottom; // from the paper's top edge
};
static_assert(sizeof(PaperInfo) == 56);
static_assert(offsetof(PaperInfo, Width) == 32);
static_assert(offsetof(PaperInfo, Length) == 36);
static_assert(offsetof(PaperInfo, ImageableLeft) == 40);
static_assert(offsetof(PaperInfo, ImageableTop) == 44);
static_assert(offsetof(PaperInfo, ImageableRight) == 48);
static_assert(offsetof(PaperInfo, ImageableBottom) == 52);

// The printer's paper data; the plug-in only reads it.
struct PrinterCaps {
    BYTE Reserved1[44];
    LONG MaxPaperWidth;  // micrometres
    LONG MaxPaperLength; // micrometres
    BYTE Reserved2[188];
    WORD PaperCount;
    BYTE Reserved3[2];
    PaperInfo* Papers; // PaperCount entries without gaps
};
static_assert(offsetof(PrinterCaps, MaxPaperWidth) == 44);
static_assert(offsetof(PrinterCaps, MaxPaperLength) == 48);
static_assert(offsetof(PrinterCaps, PaperCount) == 240);
static_assert(offsetof(PrinterCaps, Papers) == 244);

constexpr WORD PublicDevModeSize = 220;
constexpr WORD PrivateDevModeSize = 844;

// The driver's DEVMODE: the public DEVMODEW directly followed by the driver's private part.
// The last five private fields are the page's settings, each used as zero or nonzero.
struct DriverDevMode {
    DEVMODEW Public;
    BYTE DriverData[824]; // the driver's own, carried along unread
    INT32 SavePaper;
    INT32 PrintMethod; // nonzero: hardware font; zero: dot image
    INT32 OpenDrawerAfterPrint;
    INT32 CheckPrinterId;
    INT32 PageMode; // nonzero: page mode; zero: line mode
};
static_assert(sizeof(DEVMODEW) == PublicDevModeSize);
static_assert(sizeof(DriverDevMode) == PublicDevModeSize + PrivateDevModeSize);
static_assert(offsetof(DEVMODEW, dmSpecVersion) == 64);
static_assert(offsetof(DEVMODEW, dmDriverVersion) == 66);
static_assert(offsetof(DEVMODEW, dmSize) == 68);
static_assert(offsetof(DEVMODEW, dmDriverExtra) == 70);
static_assert(offsetof(DEVMODEW, dmFields) == 72);
static_assert(offsetof(DEVMODEW, dmPaperSize) == 78);
static_assert(offsetof(DEVMODEW, dmPaperLength) == 80);
static_assert(offsetof(DEVMODEW, dmPaperWidth) == 82);
static_assert(offsetof(DEVMODEW, dmPrintQuality) == 90);
static_assert(offsetof(DEVMODEW, dmYResolution) == 96);
static_assert(offsetof(DEVMODEW, dmFormName) == 102);
static_assert(sizeof(DEVMODEW::dmFormName) == 64);
static_assert(offsetof(DriverDevMode, DriverData) == 220);
static_assert(offsetof(DriverDevMode, SavePaper) == 1044);
static_assert(offsetof(DriverDevMode, PrintMethod) == 1048);
static_assert(offsetof(DriverDevMode, OpenDrawerAfterPrint) == 1052);
static_assert(offsetof(DriverDevMode, CheckPrinterId) == 1056);
static_assert(offsetof(DriverDevMode, PageMode) == 1060);

// ModeFlags bits that the plug-in reads.
constexpr BYTE ModeFillOutDevMode = 0x01;      // the apply callback fills OutDevMode
constexpr BYTE ModeSavePrinterDefaults = 0x04; // applying writes the printer's default DEVMODE

// The host's settings record. The plug-in touches bytes 0 to 1199 only.
struct UISetting {
    HANDLE hPrinter;
    BYTE Reserved1[12];
    PrinterCaps* Caps;
    BYTE Reserved2[2];
    BYTE ModeFlags;
    BYTE Reserved3[5];
    DriverDevMode DevMode;
    WCHAR PaperName[32];
    LONG PaperWidth; // the listed paper's measures, micrometres
    LONG PaperLength;
    LONG LeftMargin;
    LONG TopMargin;
    LONG RightMargin;
    LONG BottomMargin;
    BYTE Reserved4[12];
    DEVMODEW* TemplateDevMode; // caps the sizes of every merge, or NULL
    DEVMODEW* OutDevMode;      // filled by the apply callback, or NULL
};
static_assert(offsetof(UISetting, hPrinter) == 0);
static_assert(offsetof(UISetting, Caps) == 16);
static_assert(offsetof(UISetting, ModeFlags) == 22);
static_assert(offsetof(UISetting, DevMode) == 28);
static_assert(offsetof(UISetting, DevMode.Public.dmSpecVersion) == 92);
static_assert(offsetof(UISetting, DevMode.Public.dmFormName) == 130);
static_assert(offsetof(UISetting, DevMode.DriverData) == 248);
static_assert(offsetof(UISetting, DevMode.SavePaper) == 1072);
static_assert(offsetof(UISetting, DevMode.PageMode) == 1088);
static_assert(offsetof(UISetting, PaperName) == 1092);
static_assert(offsetof(UISetting, PaperWidth) == 1156);
static_assert(offsetof(UISetting, PaperLength) == 1160);
static_assert(offsetof(UISetting, LeftMargin) == 1164);
static_assert(offsetof(UISetting, TopMargin) == 1168);
static_assert(offsetof(UISetting, RightMargin) == 1172);
static_assert(offsetof(UISetting, BottomMargin) == 1176);
static_assert(offsetof(UISetting, TemplateDevMode) == 1192);
static_assert(offsetof(UISetting, OutDevMode) == 1196);
static_assert(sizeof(UISetting) == 1200);

// Unit conversions between the paper data (micrometres), the DEVMODE (tenths of a millimetre)
// and the page (whole millimetres). Divisions truncate toward zero; a DEVMODE field keeps the
// low 16 bits of the result.
constexpr LONG MicronsToMillimetres(LONG microns) {
    return microns / 1000;
}
constexpr SHORT MicronsToTenths(LONG microns) {
    return static_cast<SHORT>(microns / 100);
}
constexpr LONG TenthsToMillimetres(SHORT tenths) {
    return tenths / 10;
}
constexpr SHORT MillimetresToTenths(LONG millimetres) {
    return static_cast<SHORT>(millimetres * 10);
}

static_assert(MicronsToMillimetres(58999) == 58);
static_assert(MicronsToTenths(58999) == 589);
static_assert(TenthsToMillimetres(585) == 58);
static_assert(MillimetresToTenths(58) == 580);
