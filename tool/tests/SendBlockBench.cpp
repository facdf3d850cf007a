// Cost of TfrmMain.SendBlock for a 9604-byte block (a downloaded logo image) while the writer
// thread is stalled on a full line: the window's thread should pay one copy, never the line.
// Not a test: run it by hand in a Wine session whose COM1 is joined to COM2, for example, with
// KIT_WINE_SESSION=<build>/wine-session,
//   scripts/vm-run bash -c 'scripts/wine-session start &&
//     scripts/wine-run <build>/tool/tests/lunvik_send_bench.exe; scripts/wine-session stop'
// Nobody reads COM2, so the line fills and stays full.
#include <algorithm>
#include <cstdio>
#include <vector>

#include <windows.h>

#include "TestSupport.h"
#include "platform/MessageBoxes.h"

namespace {
constexpr int kBlock = 4 + 9600;
constexpr int kCalls = 2000;
constexpr int kStallingBlocks = 20;

double Microseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1e6 * static_cast<double>(to.QuadPart - from.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}
} // namespace

int main() {
    SetMessageBoxWatcher([](HWND, const std::wstring& text, const std::wstring&, UINT) {
        std::fwprintf(stderr, L"box: %ls\n", text.c_str());
        return IDOK;
    });
    MainWindow window;
    Click(window->RzButton4);
    if (!window->PortOpen()) {
        std::fprintf(stderr, "COM1 did not open\n");
        return 1;
    }
    const std::vector<std::uint8_t> block = Pattern(kBlock, 7);
    for (int i = 0; i < kStallingBlocks; ++i)
        window->SendBlock(block.data(), kBlock);
    Sleep(1000); // the writer is now blocked on the full line

    std::vector<double> costs;
    costs.reserve(kCalls);
    for (int i = 0; i < kCalls; ++i) {
        LARGE_INTEGER before, after;
        QueryPerformanceCounter(&before);
        window->SendBlock(block.data(), kBlock);
        QueryPerformanceCounter(&after);
        costs.push_back(Microseconds(before, after));
    }
    std::sort(costs.begin(), costs.end());

    LARGE_INTEGER before, after;
    QueryPerformanceCounter(&before);
    Click(window->RzButton5);
    QueryPerformanceCounter(&after);

    std::printf("SendBlock of %d bytes, writer stalled, %d calls: median %.1f us, "
                "90th percentile %.1f us, largest %.1f us\n",
                kBlock, kCalls, costs[kCalls / 2], costs[kCalls * 9 / 10], costs.back());
    std::printf("Close Comm with %d blocks queued: %.1f ms\n", kCalls + kStallingBlocks,
                Microseconds(before, after) / 1000);
    return 0;
}
