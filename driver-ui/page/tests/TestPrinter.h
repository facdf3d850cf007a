#pragma once
// A printer of Wine's real spooler for the page's tests, on the PostScript driver that every
// Wine prefix has, printing to a file.
#include <windows.h>
#include <vector>

class TestPrinter {
  public:
    TestPrinter();
    ~TestPrinter();
    TestPrinter(const TestPrinter&) = delete;
    TestPrinter& operator=(const TestPrinter&) = delete;

    HANDLE Handle() const { return printer_; }
    // The printer's default DEVMODE as the spooler gives it back, both parts; empty on failure.
    std::vector<BYTE> StoredDevMode() const;

  private:
    HANDLE printer_ = NULL;
};
