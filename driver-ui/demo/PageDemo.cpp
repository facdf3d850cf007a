// Shows KavriUI's settings page as a driver's host does, for the sample 58 mm printer, and
// prints the settings record as it hands it to the page and again after each apply (the sheet's OK
// or apply button), so that a person can see what the page writes.
//
//   kavri_page_demo [--press-ok-after SECONDS]
//
// The sheet stays until it is closed. With --press-ok-after the program presses the sheet's OK
// button itself that many seconds after the page is shown, for a run that nobody watches.
#include <windows.h>
#include <commctrl.h>
#include <fcntl.h>
#include <io.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include "PageSheet.h"
#include "RecordReport.h"

namespace {

HWND demoSheet = NULL;

void Print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

constexpr long NoPress = -1;
constexpr long BadArguments = -2;

// The seconds after which OK is to be pressed, NoPress or BadArguments.
long PressOkDelay(int argc, char** argv) {
    if (argc == 1) {
        return NoPress;
    }
    if (argc != 3 || std::strcmp(argv[1], "--press-ok-after") != 0) {
        return BadArguments;
    }
    char* end = nullptr;
    const long seconds = std::strtol(argv[2], &end, 10);
    return *argv[2] != '\0' && *end == '\0' && seconds >= 0 && seconds <= 3600 ? seconds
                                                                               : BadArguments;
}

void CALLBACK PressOk(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(NULL, timer);
    Print("Pressing OK.\n");
    PropSheet_PressButton(demoSheet, PSBTN_OK);
}

// Why the page is missing, with the boxes the plug-in showed on the way.
void ReportMissingPage(const PageSheet& page) {
    if (!page.Plugin().Loaded()) {
        Print("KavriUI.dll did not load (error " + std::to_string(page.Plugin().LoadError()) +
              ").\n");
    } else {
        Print("The plug-in gave no page.\n");
    }
    for (const testhost::ShownBox& box : page.Boxes().Boxes()) {
        const std::wstring shown = box.Caption + L": " + box.Text;
        Print("Message box " + Utf8(shown.c_str(), shown.size()) + "\n");
    }
}

// A modeless sheet's loop; the sheet has no current page any more once OK or cancel closed it.
void RunSheet(HWND sheet) {
    MSG message;
    while (PropSheet_GetCurrentPageHwnd(sheet) != NULL && GetMessageW(&message, NULL, 0, 0) > 0) {
        if (!PropSheet_IsDialogMessage(sheet, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // Plain line ends and UTF-8, also when the output goes to a pipe or a file.
    _setmode(_fileno(stdout), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
    const long pressOkAfter = PressOkDelay(argc, argv);
    if (pressOkAfter == BadArguments) {
        Print("usage: kavri_page_demo [--press-ok-after SECONDS]\n");
        return 2;
    }

    auto sample = testhost::MakeSample58mmSetting();
    UISetting& setting = sample->Setting;
    Print(RecordReport("Record handed to the page:", setting));
    PageSheet page(setting);
    if (!page.Shown()) {
        ReportMissingPage(page);
        return 1;
    }
    int applies = 0;
    page.OnApplied = [&] {
        ++applies;
        Print(
            RecordReport(("Record after apply " + std::to_string(applies) + ":").c_str(), setting));
    };
    Print("The page is shown: 确定 (OK) or 应用 (Apply) applies it; 确定, 取消 (Cancel) or closing "
          "the sheet ends.\n");
    if (pressOkAfter != NoPress) {
        demoSheet = page.Sheet();
        SetTimer(NULL, 0, static_cast<UINT>(pressOkAfter) * 1000, PressOk);
    }
    RunSheet(page.Sheet());
    Print("The sheet is closed.\n");
    return 0;
}
