#include "PageApply.h"
#include "ApplyCallback.h"
#include "ListHandlers.h"
#include "ModuleGlobals.h"
#include "PageFill.h"
#include "PageIds.h"
#include "PageText.h"
#include "PaperLimits.h"
#include "SettingsPage.h"

namespace {

constexpr LRESULT LineModeItem = 1;
constexpr DWORD PaperFields = DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_FORMNAME;

// A user-defined paper of the given size in tenths of a millimetre.
void StoreUserPaper(DEVMODEW& dm, SHORT width, SHORT length) {
    dm.dmFields = (dm.dmFields & ~PaperFields) | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH;
    dm.dmPaperSize = DMPAPER_USER;
    dm.dmPaperWidth = width;
    dm.dmPaperLength = length;
    lstrcpyW(dm.dmFormName, L"Custom Paper");
}

int BarPosition(int bar) {
    return GetScrollPos(GetDlgItem(PageWindow, bar), SB_CTL);
}

void StoreOptions(DriverDevMode& devMode) {
    devMode.OpenDrawerAfterPrint = IsTicked(IDC_OPEN_DRAWER) ? 1 : 0;
    devMode.CheckPrinterId = IsTicked(IDC_CHECK_PRINTER_ID) ? 1 : 0;
}

// Line mode prints on the printer's largest paper, always saving paper; the page is filled
// anew so that it shows what was stored.
void ApplyLineMode(UISetting& setting) {
    const PrinterCaps& caps = *setting.Caps;
    StoreUserPaper(setting.DevMode.Public, MaximumInTenths(caps.MaxPaperWidth),
                   MaximumInTenths(caps.MaxPaperLength));
    setting.DevMode.SavePaper = 1;
    StoreOptions(setting.DevMode);
    FillSettingsPage(0, 0);
}

// Page mode stores the custom size of the bars, or the paper that the list shows.
void ApplyPageMode(UISetting& setting) {
    if (IsTicked(IDC_CUSTOM_PAPER)) {
        const int width = BarPosition(IDC_WIDTH_BAR);
        const int length = BarPosition(IDC_LENGTH_BAR);
        StoreUserPaper(setting.DevMode.Public, MillimetresToTenths(width),
                       MillimetresToTenths(length));
    } else {
        ApplyPaperSelection();
    }
    setting.DevMode.SavePaper = IsTicked(IDC_SAVE_PAPER) ? 1 : 0;
    StoreOptions(setting.DevMode);
}

} // namespace

void ApplySettingsPage() {
    UISetting& setting = *CurrentSetting;
    if (SendDlgItemMessageW(PageWindow, IDC_MODE, CB_GETCURSEL, 0, 0) == LineModeItem) {
        ApplyLineMode(setting);
    } else {
        ApplyPageMode(setting);
    }
    if (setting.ModeFlags & ModeSavePrinterDefaults) {
        SavePrinterDefaults(&setting);
    }
}
