#pragma once
// A printer of Wine's real spooler for the tests, on the PostScript driver that every Wine
// prefix has, printing to a file; deleted again when the object goes.
#include <windows.h>
#include <vector>

class TestPrinter {
  public:
    explicit TestPrinter(const wchar_t* name);
    ~TestPrinter();
    TestPrinter(const TestPrinter&) = delete;
    TestPrinter& operator=(const TestPrinter&) = delete;

    HANDLE Handle() const { return printer_; }
    const wchar_t* Name() const { return name_; }
    // The printer's default DEVMODE as the spooler gives it back, both parts; empty on failure.
    std::vector<BYTE> StoredDevMode() const;

  private:
    const wchar_t* name_;
    HANDLE printer_ = NULL;
};
