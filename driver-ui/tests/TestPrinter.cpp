/*
 * Creates a printer in the spooler for a test, on Wine's PostScript driver, printing to FILE:. The
 * driver is registered first; if adding the printer fails, an existing printer of that name is
 * opened with full access instead. The destructor deletes the printer through its handle and then
 * closes that handle. StoredDevMode reads the level-2 printer information and copies out its
 * default DEVMODE.
 */
#include "TestPrinter.h"
#include <winspool.h>

TestPrinter::TestPrinter(const wchar_t* name) : name_(name) {
    DRIVER_INFO_3W driver = {};
    driver.cVersion = 3;
    driver.pName = const_cast<LPWSTR>(L"Wine PostScript Driver");
    driver.pEnvironment = const_cast<LPWSTR>(L"Windows NT x86");
    driver.pDriverPath = const_cast<LPWSTR>(L"wineps.drv");
    driver.pDataFile = const_cast<LPWSTR>(L"generic.ppd");
    driver.pConfigFile = const_cast<LPWSTR>(L"wineps.drv");
    // The result is not checked; the constructor goes on whether or not the driver was added.
    AddPrinterDriverW(NULL, 3, reinterpret_cast<LPBYTE>(&driver));

    PRINTER_INFO_2W info = {};
    info.pPrinterName = const_cast<LPWSTR>(name_);
    info.pPortName = const_cast<LPWSTR>(L"FILE:");
    info.pDriverName = const_cast<LPWSTR>(L"Wine PostScript Driver");
    info.pPrintProcessor = const_cast<LPWSTR>(L"WinPrint");
    info.pDatatype = const_cast<LPWSTR>(L"RAW");
    printer_ = AddPrinterW(NULL, 2, reinterpret_cast<LPBYTE>(&info));
    // When adding fails, for example because the name is already taken, the printer of that name
    // is opened instead.
    if (printer_ == NULL) {
        PRINTER_DEFAULTSW access = {NULL, NULL, PRINTER_ALL_ACCESS};
        OpenPrinterW(const_cast<LPWSTR>(name_), &printer_, &access);
    }
}

TestPrinter::~TestPrinter() {
    if (printer_ != NULL) {
        DeletePrinter(printer_);
        // The printer is deleted before its handle is closed, since DeletePrinter needs the open
        // handle.
        ClosePrinter(printer_);
    }
}

std::vector<BYTE> TestPrinter::StoredDevMode() const {
    DWORD needed = 0;
    // This first call, with no buffer, only learns the size needed.
    GetPrinterW(printer_, 2, NULL, 0, &needed);
    std::vector<BYTE> buffer(needed);
    if (needed == 0 || !GetPrinterW(printer_, 2, buffer.data(), needed, &needed)) {
        return {};
    }
    const DEVMODEW* devMode = reinterpret_cast<PRINTER_INFO_2W*>(buffer.data())->pDevMode;
    if (devMode == NULL) {
        return {};
    }
    const BYTE* bytes = reinterpret_cast<const BYTE*>(devMode);
    // Copies the public part (dmSize bytes) together with the private bytes (dmDriverExtra) that
    // follow it in the same block.
    return std::vector<BYTE>(bytes, bytes + devMode->dmSize + devMode->dmDriverExtra);
}
