/*
 * Renders a UISetting as text. RecordReport reads the public DEVMODE fields, the private page
 * settings and the paper fields, and hands each to Lines, which formats one padded line per field
 * and appends it. Utf8 converts the record's fixed-capacity wide texts for output.
 */
#include "RecordReport.h"
#include <cstdio>
#include <cwchar>

namespace {

class Lines {
  public:
    explicit Lines(const char* heading) : text_(std::string(heading) + "\n") {}

    void Add(const char* name, const std::string& value, const char* note = nullptr) {
        // snprintf cuts a line longer than 159 bytes, and the name column is padded to 30
        // characters.
        char line[160];
        std::snprintf(line, sizeof line, "  %-30s %s%s%s\n", name, value.c_str(),
                      note != nullptr ? "  " : "", note != nullptr ? note : "");
        text_ += line;
    }
    void Add(const char* name, long value, const char* note = nullptr) {
        Add(name, std::to_string(value), note);
    }
    void AddHex(const char* name, unsigned long value, int digits) {
        char hex[16];
        // Zero-pads to the given number of hex digits, so ModeFlags 5 with 2 digits prints as
        // 0x05.
        std::snprintf(hex, sizeof hex, "0x%0*lX", digits, value);
        Add(name, hex);
    }
    void AddText(const char* name, const WCHAR* text, size_t capacity) {
        std::string quoted = "\"";
        quoted += Utf8(text, capacity);
        quoted += '"';
        Add(name, quoted);
    }
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

const char* PaperSizeNote(SHORT paperSize) {
    switch (paperSize) {
    case DMPAPER_USER:
        return "(DMPAPER_USER)";
    case DMPAPER_A4:
        return "(DMPAPER_A4)";
    default:
        return nullptr;
    }
}

} // namespace

std::string Utf8(const WCHAR* text, size_t capacity) {
    // Stops at the first NUL or at capacity, so a full buffer with no terminator still ends; the
    // first conversion call only measures the result.
    const int length = static_cast<int>(wcsnlen(text, capacity));
    const int count = WideCharToMultiByte(CP_UTF8, 0, text, length, NULL, 0, NULL, NULL);
    // An empty text gives a count of 0 and so an empty result.
    std::string narrow(count, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, narrow.data(), count, NULL, NULL);
    return narrow;
}

std::string RecordReport(const char* heading, const UISetting& setting) {
    const DriverDevMode& devMode = setting.DevMode;
    const DEVMODEW& dm = devMode.Public;
    Lines lines(heading);
    lines.AddHex("ModeFlags", setting.ModeFlags, 2);
    lines.AddHex("dmFields", dm.dmFields, 8);
    lines.Add("dmPaperSize", dm.dmPaperSize, PaperSizeNote(dm.dmPaperSize));
    lines.Add("dmPaperWidth", dm.dmPaperWidth, "tenths of a millimetre");
    lines.Add("dmPaperLength", dm.dmPaperLength, "tenths of a millimetre");
    // The capacity bounds the read because these fixed arrays need not be terminated.
    lines.AddText("dmFormName", dm.dmFormName, CCHFORMNAME);
    lines.Add("dmPrintQuality", dm.dmPrintQuality, "dpi");
    lines.Add("dmYResolution", dm.dmYResolution, "dpi");
    // Page settings are shown as their raw numbers, with a note chosen by the zero or nonzero
    // rule.
    lines.Add("PrintMethod", devMode.PrintMethod,
              devMode.PrintMethod != 0 ? "(hardware font)" : "(dot image)");
    lines.Add("PageMode", devMode.PageMode, devMode.PageMode != 0 ? "(page mode)" : "(line mode)");
    lines.Add("SavePaper", devMode.SavePaper);
    lines.Add("OpenDrawerAfterPrint", devMode.OpenDrawerAfterPrint);
    lines.Add("CheckPrinterId", devMode.CheckPrinterId);
    lines.AddText("PaperName", setting.PaperName, 32);
    lines.Add("PaperWidth", setting.PaperWidth, "micrometres");
    lines.Add("PaperLength", setting.PaperLength, "micrometres");
    lines.Add("LeftMargin", setting.LeftMargin, "micrometres");
    lines.Add("TopMargin", setting.TopMargin, "micrometres");
    lines.Add("RightMargin", setting.RightMargin, "micrometres");
    lines.Add("BottomMargin", setting.BottomMargin, "micrometres");
    return lines.Text();
}
