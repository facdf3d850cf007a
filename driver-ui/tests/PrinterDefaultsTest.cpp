// Writing the record's DEVMODE as a printer's default, against a printer of the real spooler.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>
#include <cstring>
#include <vector>
#include "ApplyCallback.h"
#include "TestHost.h"

using namespace testhost;

namespace {

const wchar_t* const TestPrinterName = L"Kavri Test Printer";

// Adds a printer on the PostScript driver that every Wine prefix has, printing to a file.
HANDLE OpenTestPrinter() {
    DRIVER_INFO_3W driver = {};
    driver.cVersion = 3;
    driver.pName = const_cast<LPWSTR>(L"Wine PostScript Driver");
    driver.pEnvironment = const_cast<LPWSTR>(L"Windows NT x86");
    driver.pDriverPath = const_cast<LPWSTR>(L"wineps.drv");
    driver.pDataFile = const_cast<LPWSTR>(L"generic.ppd");
    driver.pConfigFile = const_cast<LPWSTR>(L"wineps.drv");
    AddPrinterDriverW(NULL, 3, reinterpret_cast<LPBYTE>(&driver));

    PRINTER_INFO_2W info = {};
    info.pPrinterName = const_cast<LPWSTR>(TestPrinterName);
    info.pPortName = const_cast<LPWSTR>(L"FILE:");
    info.pDriverName = const_cast<LPWSTR>(L"Wine PostScript Driver");
    info.pPrintProcessor = const_cast<LPWSTR>(L"WinPrint");
    info.pDatatype = const_cast<LPWSTR>(L"RAW");
    HANDLE printer = AddPrinterW(NULL, 2, reinterpret_cast<LPBYTE>(&info));
    if (printer == NULL) {
        PRINTER_DEFAULTSW access = {NULL, NULL, PRINTER_ALL_ACCESS};
        OpenPrinterW(const_cast<LPWSTR>(TestPrinterName), &printer, &access);
    }
    return printer;
}

// The printer's default DEVMODE as the spooler gives it back, both parts.
std::vector<BYTE> StoredDevMode(HANDLE printer) {
    DWORD needed = 0;
    GetPrinterW(printer, 2, NULL, 0, &needed);
    std::vector<BYTE> buffer(needed);
    if (needed == 0 || !GetPrinterW(printer, 2, buffer.data(), needed, &needed)) {
        return {};
    }
    const DEVMODEW* devMode = reinterpret_cast<PRINTER_INFO_2W*>(buffer.data())->pDevMode;
    if (devMode == NULL) {
        return {};
    }
    const BYTE* bytes = reinterpret_cast<const BYTE*>(devMode);
    return std::vector<BYTE>(bytes, bytes + devMode->dmSize + devMode->dmDriverExtra);
}

// Offset of the first byte in which a and b differ, or -1.
int FirstDifference(const BYTE* a, const BYTE* b, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        if (a[i] != b[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

class PrinterDefaults : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { printer = OpenTestPrinter(); }
    static void TearDownTestSuite() {
        if (printer != NULL) {
            DeletePrinter(printer);
            ClosePrinter(printer);
            printer = NULL;
        }
    }
    void SetUp() override {
        ASSERT_NE(printer, nullptr) << GetLastError();
        sample->Setting.hPrinter = printer;
        sample->Setting.ModeFlags = ModeSavePrinterDefaults;
        lstrcpyW(sample->Setting.DevMode.Public.dmDeviceName, TestPrinterName);
    }
    // The spooler keeps the device name as text: what follows its terminator is not kept.
    void ExpectDeviceName(const std::vector<BYTE>& stored) const {
        EXPECT_STREQ(reinterpret_cast<const DEVMODEW*>(stored.data())->dmDeviceName,
                     sample->Setting.DevMode.Public.dmDeviceName);
    }
    const BYTE* RecordDevMode() const {
        return reinterpret_cast<const BYTE*>(&sample->Setting.DevMode);
    }

    static HANDLE printer;
    std::unique_ptr<SampleSetting> sample = MakeSample58mmSetting();
};
HANDLE PrinterDefaults::printer = NULL;

TEST_F(PrinterDefaults, StoresTheWholeRecordDevModeWithoutTemplate) {
    // The spooler keeps a 220-byte DEVMODE, so the record's 1064 bytes do not fit into what it
    // handed out; they reach it all the same, driver data included.
    ASSERT_TRUE(SavePrinterDefaults(&sample->Setting));
    const std::vector<BYTE> stored = StoredDevMode(printer);
    ASSERT_EQ(stored.size(), sizeof(DriverDevMode));
    ExpectDeviceName(stored);
    EXPECT_EQ(FirstDifference(stored.data() + 64, RecordDevMode() + 64, sizeof(DriverDevMode) - 64),
              -1);
}

TEST_F(PrinterDefaults, StoresTheMergeATemplateAllows) {
    DEVMODEW templ = {};
    templ.dmSize = PublicDevModeSize;
    templ.dmDriverExtra = 100;
    templ.dmDriverVersion = 0x0777;
    sample->Setting.TemplateDevMode = &templ;
    ASSERT_TRUE(SavePrinterDefaults(&sample->Setting));
    const std::vector<BYTE> stored = StoredDevMode(printer);
    ASSERT_EQ(stored.size(), PublicDevModeSize + 100u);
    const DEVMODEW* devMode = reinterpret_cast<const DEVMODEW*>(stored.data());
    EXPECT_EQ(devMode->dmSpecVersion, DM_SPECVERSION);
    EXPECT_EQ(devMode->dmDriverVersion, 0x0777);
    EXPECT_EQ(devMode->dmPaperWidth, 580);
    EXPECT_STREQ(devMode->dmFormName, L"Receipt 58 x 297");
    ExpectDeviceName(stored);
    EXPECT_EQ(FirstDifference(stored.data() + 72, RecordDevMode() + 72, PublicDevModeSize - 72),
              -1);
    EXPECT_EQ(FirstDifference(stored.data() + PublicDevModeSize,
                              RecordDevMode() + PublicDevModeSize, 100),
              -1);
}

TEST_F(PrinterDefaults, WithoutItsFlagCallsNoSpooler) {
    ASSERT_TRUE(SavePrinterDefaults(&sample->Setting));
    const std::vector<BYTE> before = StoredDevMode(printer);
    sample->Setting.ModeFlags = static_cast<BYTE>(~ModeSavePrinterDefaults);
    sample->Setting.DevMode.PageMode = 0;
    SetLastError(0xBEEF);
    EXPECT_FALSE(SavePrinterDefaults(&sample->Setting));
    EXPECT_EQ(GetLastError(), 0xBEEFu);
    EXPECT_EQ(StoredDevMode(printer), before);
}

TEST_F(PrinterDefaults, FailsWithoutAPrinter) {
    for (HANDLE bad : {static_cast<HANDLE>(NULL), reinterpret_cast<HANDLE>(0xDEAD)}) {
        sample->Setting.hPrinter = bad;
        EXPECT_FALSE(SavePrinterDefaults(&sample->Setting));
    }
    EXPECT_FALSE(SavePrinterDefaults(nullptr));
}

TEST_F(PrinterDefaults, FailsOnAPrinterThatWasClosed) {
    HANDLE other = NULL;
    ASSERT_TRUE(OpenPrinterW(const_cast<LPWSTR>(TestPrinterName), &other, NULL));
    ClosePrinter(other);
    sample->Setting.hPrinter = other;
    EXPECT_FALSE(SavePrinterDefaults(&sample->Setting));
}

} // namespace
