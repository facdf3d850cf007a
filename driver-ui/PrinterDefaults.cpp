// Storing the record's DEVMODE as the printer's default through the spooler.
#include "ApplyCallback.h"
#include <winspool.h>
#include <memory>

namespace {

struct LocalFreer {
    void operator()(void* block) const { LocalFree(block); }
};
using LocalBlock = std::unique_ptr<BYTE, LocalFreer>;

LocalBlock AllocateBlock(DWORD size) {
    return LocalBlock(static_cast<BYTE*>(LocalAlloc(LPTR, size)));
}

WORD Smaller(WORD a, WORD b) {
    return a < b ? a : b;
}

// Room for what MergeDevMode writes, never less than a whole public part: the merge writes the
// header fields even when its sizes come out smaller.
DWORD MergedSize(const DEVMODEW* source, const DEVMODEW* templ) {
    const DWORD size = templ == NULL ? source->dmSize + source->dmDriverExtra
                                     : Smaller(templ->dmSize, source->dmSize) +
                                           Smaller(templ->dmDriverExtra, source->dmDriverExtra);
    return size > sizeof(DEVMODEW) ? size : sizeof(DEVMODEW);
}

// Reads the printer's level-2 information; NULL unless it came whole with a DEVMODE.
LocalBlock ReadPrinterInfo(HANDLE printer) {
    DWORD needed = 0;
    if (GetPrinterW(printer, 2, NULL, 0, &needed) || GetLastError() != ERROR_INSUFFICIENT_BUFFER) {
        return nullptr;
    }
    LocalBlock info = AllocateBlock(needed);
    if (!info) {
        return nullptr;
    }
    DWORD returned = 0;
    if (!GetPrinterW(printer, 2, info.get(), needed, &returned) || returned != needed ||
        reinterpret_cast<PRINTER_INFO_2W*>(info.get())->pDevMode == NULL) {
        return nullptr;
    }
    return info;
}

} // namespace

BOOL SavePrinterDefaults(UISetting* setting) {
    if (setting == NULL || !(setting->ModeFlags & ModeSavePrinterDefaults)) {
        return FALSE;
    }
    LocalBlock info = ReadPrinterInfo(setting->hPrinter);
    if (!info) {
        return FALSE;
    }
    // The merge may be larger than the DEVMODE the spooler returned (the record carries a private
    // part the stored one may lack), so it goes into a buffer of its own size; the rest of the
    // printer's information goes back as it came.
    const DEVMODEW* source = &setting->DevMode.Public;
    LocalBlock devMode = AllocateBlock(MergedSize(source, setting->TemplateDevMode));
    if (!devMode) {
        return FALSE;
    }
    DEVMODEW* merged = reinterpret_cast<DEVMODEW*>(devMode.get());
    MergeDevMode(source, setting->TemplateDevMode, merged);

    PRINTER_INFO_2W update = *reinterpret_cast<PRINTER_INFO_2W*>(info.get());
    update.pDevMode = merged;
    return SetPrinterW(setting->hPrinter, 2, reinterpret_cast<LPBYTE>(&update), 0);
}
