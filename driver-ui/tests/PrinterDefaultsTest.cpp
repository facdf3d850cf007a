// Writing the record's DEVMODE as a printer's default, against a printer of the real spooler.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>
#include <cstring>
#include <vector>
#include "ApplyCallback.h"
#include "TestHost.h"
#include "TestPrinter.h"

using namespace testhost;

namespace {

// The name under which the suite's printer is created and opened.
const wchar_t* const TestPrinterName = L"Kavri Test Printer";

// Offset of the first byte in which a and b differ, or -1.
int FirstDifference(const BYTE* a, const BYTE* b, size_t size) {
    // Compares size bytes and returns the first offset where they differ, or -1.
    for (size_t i = 0; i < size; ++i) {
        if (a[i] != b[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

class PrinterDefaults : public ::testing::Test {
  protected:
    // One printer serves the whole suite, and its handle is shared by every test.
    static void SetUpTestSuite() {
        testPrinter = new TestPrinter(TestPrinterName);
        printer = testPrinter->Handle();
    }
    static void TearDownTestSuite() {
        delete testPrinter;
        testPrinter = nullptr;
        printer = NULL;
    }
    // The assertion prints the last error if the printer could not be opened. ModeFlags is set to
    // the save flag alone, and the record's device name is made the printer's name.
    void SetUp() override {
        ASSERT_NE(printer, nullptr) << GetLastError();
        sample->Setting.hPrinter = printer;
        sample->Setting.ModeFlags = ModeSavePrinterDefaults;
        lstrcpyW(sample->Setting.DevMode.Public.dmDeviceName, TestPrinterName);
    }
    // The spooler keeps the device name as text: what follows its terminator is not kept.
    void ExpectDeviceName(const std::vector<BYTE>& stored) const {
        // Compares the name only up to its terminator.
        EXPECT_STREQ(reinterpret_cast<const DEVMODEW*>(stored.data())->dmDeviceName,
                     sample->Setting.DevMode.Public.dmDeviceName);
    }
    const BYTE* RecordDevMode() const {
        return reinterpret_cast<const BYTE*>(&sample->Setting.DevMode);
    }

    static TestPrinter* testPrinter;
    static HANDLE printer;
    std::unique_ptr<SampleSetting> sample = MakeSample58mmSetting();
};
TestPrinter* PrinterDefaults::testPrinter = nullptr;
HANDLE PrinterDefaults::printer = NULL;

TEST_F(PrinterDefaults, StoresTheWholeRecordDevModeWithoutTemplate) {
    // The spooler keeps a 220-byte DEVMODE, so the record's 1064 bytes do not fit into what it
    // handed out; they reach it all the same, driver data included.
    ASSERT_TRUE(SavePrinterDefaults(&sample->Setting));
    // The stored DEVMODE has the record's full 1064-byte size.
    const std::vector<BYTE> stored = testPrinter->StoredDevMode();
    ASSERT_EQ(stored.size(), sizeof(DriverDevMode));
    ExpectDeviceName(stored);
    // Bytes from 64 on, header included, match the record; the name before them was checked as
    // text.
    EXPECT_EQ(FirstDifference(stored.data() + 64, RecordDevMode() + 64, sizeof(DriverDevMode) - 64),
              -1);
}

// A template of 220 public and 100 private bytes caps the stored DEVMODE at 320 bytes. Because 100
// is fewer than the record's 844, the driver version becomes the template's 0x0777.
TEST_F(PrinterDefaults, StoresTheMergeATemplateAllows) {
    DEVMODEW templ = {};
    templ.dmSize = PublicDevModeSize;
    templ.dmDriverExtra = 100;
    templ.dmDriverVersion = 0x0777;
    sample->Setting.TemplateDevMode = &templ;
    ASSERT_TRUE(SavePrinterDefaults(&sample->Setting));
    const std::vector<BYTE> stored = testPrinter->StoredDevMode();
    ASSERT_EQ(stored.size(), PublicDevModeSize + 100u);
    const DEVMODEW* devMode = reinterpret_cast<const DEVMODEW*>(stored.data());
    EXPECT_EQ(devMode->dmSpecVersion, DM_SPECVERSION);
    EXPECT_EQ(devMode->dmDriverVersion, 0x0777);
    EXPECT_EQ(devMode->dmPaperWidth, 580);
    EXPECT_STREQ(devMode->dmFormName, L"Receipt 58 x 297");
    ExpectDeviceName(stored);
    // The header bytes 64 to 72 are left out, since the merge rewrites them.
    EXPECT_EQ(FirstDifference(stored.data() + 72, RecordDevMode() + 72, PublicDevModeSize - 72),
              -1);
    EXPECT_EQ(FirstDifference(stored.data() + PublicDevModeSize,
                              RecordDevMode() + PublicDevModeSize, 100),
              -1);
}

// The first call stores a known DEVMODE. With the flag cleared and PageMode changed, the call
// returns false, the last error stays 0xBEEF and the stored bytes are unchanged, so no spooler
// call was made.
TEST_F(PrinterDefaults, WithoutItsFlagCallsNoSpooler) {
    ASSERT_TRUE(SavePrinterDefaults(&sample->Setting));
    const std::vector<BYTE> before = testPrinter->StoredDevMode();
    sample->Setting.ModeFlags = static_cast<BYTE>(~ModeSavePrinterDefaults);
    sample->Setting.DevMode.PageMode = 0;
    SetLastError(0xBEEF);
    EXPECT_FALSE(SavePrinterDefaults(&sample->Setting));
    EXPECT_EQ(GetLastError(), 0xBEEFu);
    EXPECT_EQ(testPrinter->StoredDevMode(), before);
}

TEST_F(PrinterDefaults, FailsWithoutAPrinter) {
    // A NULL handle, a handle that was never opened, and a null record all give false.
    for (HANDLE bad : {static_cast<HANDLE>(NULL), reinterpret_cast<HANDLE>(0xDEAD)}) {
        sample->Setting.hPrinter = bad;
        EXPECT_FALSE(SavePrinterDefaults(&sample->Setting));
    }
    EXPECT_FALSE(SavePrinterDefaults(nullptr));
}

TEST_F(PrinterDefaults, FailsOnAPrinterThatWasClosed) {
    HANDLE other = NULL;
    // The handle is closed before SavePrinterDefaults ever sees it.
    ASSERT_TRUE(OpenPrinterW(const_cast<LPWSTR>(TestPrinterName), &other, NULL));
    ClosePrinter(other);
    sample->Setting.hPrinter = other;
    EXPECT_FALSE(SavePrinterDefaults(&sample->Setting));
}

} // namespace
