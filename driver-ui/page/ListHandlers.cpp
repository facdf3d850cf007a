/*
 * Turns a new selection in one of the page's drop-down lists into fields of the settings record at
 * CurrentSetting. Each handler reads the selection straight from its list control rather than from
 * the notice. The mode and paper handlers also refresh the mode explanation through ModeDisplay,
 * and the mode handler switches the page-mode controls as well.
 */
#include "ListHandlers.h"
#include <iterator>
#include "ModeDisplay.h"
#include "ModuleGlobals.h"
#include "PageIds.h"
#include "PageText.h"
#include "SettingsPage.h"

namespace {

constexpr LRESULT FirstItem = 0;
constexpr DWORD PaperFields = DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_FORMNAME;

// Returns the zero-based selected index, or CB_ERR (-1) when nothing is selected.
LRESULT Selection(int list) {
    return SendDlgItemMessageW(PageWindow, list, CB_GETCURSEL, 0, 0);
}

struct Resolution {
    SHORT printQuality;
    SHORT yResolution;
};

// The pairs of a resolution list of four items; the page's list has only the first.
constexpr Resolution Resolutions[] = {{203, 203}, {203, 101}, {68, 203}, {68, 101}};

} // namespace

void OnPrintMethodChange() {
    const bool printerFont = Selection(IDC_PRINT_METHOD) != FirstItem;
    CurrentSetting->DevMode.PrintMethod = printerFont ? 1 : 0;
    SetItemToString(IDC_PRINT_METHOD_TEXT,
                    printerFont ? IDS_METHOD_PRINTER_FONT : IDS_METHOD_BITMAP);
}

void OnPrintModeChange() {
    INT32& pageMode = CurrentSetting->DevMode.PageMode;
    // Index 0 stores 1, page mode; index 1 and CB_ERR both store 0, line mode.
    pageMode = Selection(IDC_MODE) == FirstItem ? 1 : 0;
    EnablePageModeControls(pageMode);
    UpdateModeDescription();
}

void OnResolutionChange() {
    const LRESULT s = Selection(IDC_RESOLUTION);
    // An index outside the table, such as CB_ERR, falls back to the first pair, 203 by 203.
    const Resolution chosen = s >= 0 && s < static_cast<LRESULT>(std::size(Resolutions))
                                  ? Resolutions[s]
                                  : Resolutions[0];
    DEVMODEW& dm = CurrentSetting->DevMode.Public;
    dm.dmPrintQuality = chosen.printQuality;
    dm.dmYResolution = chosen.yResolution;
}

void ApplyPaperSelection() {
    UISetting& setting = *CurrentSetting;
    const PrinterCaps& caps = *setting.Caps;
    const LRESULT s = Selection(IDC_PAPER_SIZE);
    // On CB_ERR, or on a printer with no papers, nothing is stored, but the explanation is still
    // refreshed below.
    if (s >= 0 && s < caps.PaperCount) {
        const PaperInfo& paper = caps.Papers[s];
        WCHAR name[PaperNameSize];
        ListedPaperName(paper, name);

        DEVMODEW& dm = setting.DevMode.Public;
        lstrcpyW(dm.dmFormName, name);
        dm.dmFields = (dm.dmFields & ~PaperFields) | DM_PAPERSIZE | DM_FORMNAME;
        // Every listed paper goes in as A4; the page knows it again by its form name.
        dm.dmPaperSize = DMPAPER_A4;
        dm.dmPaperWidth = MicronsToTenths(paper.Width);
        dm.dmPaperLength = MicronsToTenths(paper.Length);

        lstrcpyW(setting.PaperName, name);
        setting.PaperWidth = paper.Width;
        setting.PaperLength = paper.Length;
        setting.LeftMargin = paper.ImageableLeft;
        setting.TopMargin = paper.ImageableTop;
        // Right and bottom margins run from the imageable edge to the paper edge: a 58000
        // micrometre paper whose imageable area ends at 56000 gives 2000.
        setting.RightMargin = paper.Width - paper.ImageableRight;
        setting.BottomMargin = paper.Length - paper.ImageableBottom;
    }
    UpdateModeDescription();
}
