// Times the work that grows with what the user does: the hex dump of a long session's blocks
// with its "debug.log" text, and loading and packing the largest logo pictures.
// Usage: lunvik_logic_bench [folder for the files it writes]

#include "BitImage.h"
#include "BmpReader.h"
#include "HexDump.h"

#include "../tests/BmpBuilder.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Milliseconds with fractions, on the steady clock, so changes to the wall clock do not skew a
// timing.
double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Prints only on Windows, and only when the query succeeds; elsewhere the benchmark ends without a
// memory line.
void PrintPeakMemory() {
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) {
        std::printf("peak working set: %.1f MiB, peak committed: %.1f MiB\n",
                    counters.PeakWorkingSetSize / 1048576.0,
                    counters.PeakPagefileUsage / 1048576.0);
    }
#endif
}

void BenchHexDump(const fs::path& folder) {
    constexpr int kBlock = 9604;
    // 1048576 / 9604 is 109, so 110 blocks: 1056440 bytes, just over 1 MiB, each dumped as 601
    // lines (600 full and one of 4 bytes), 66110 lines in all.
    constexpr int kBlocks = (1 << 20) / kBlock + 1;
    std::vector<std::uint8_t> block(kBlock);
    for (int i = 0; i < kBlock; ++i)
        block[i] = static_cast<std::uint8_t>(i * 7);

    auto start = Clock::now();
    std::vector<std::string> lines;
    for (int b = 0; b < kBlocks; ++b)
        AppendHexDump(block.data(), kBlock, lines);
    double dumpMs = MillisecondsSince(start);

    // The text is put together first and written in one go: one write a line costs far more.
    start = Clock::now();
    std::string text;
    // Each line is 79 characters plus CR LF, so one reservation holds the whole text without
    // growing.
    text.reserve(lines.size() * (kHexDumpLineLength + 2));
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    fs::path logPath = folder / "debug.log";
    // The temporary stream is closed at the end of this statement, so file_size below sees every
    // byte written.
    std::ofstream(logPath, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    double writeMs = MillisecondsSince(start);
    std::printf("hex dump of %d blocks of %d bytes (%.2f MiB): %zu lines in %.1f ms; "
                "debug.log of %.2f MiB written in %.1f ms\n",
                kBlocks, kBlock, kBlocks * double(kBlock) / 1048576.0, lines.size(), dumpMs,
                fs::file_size(logPath) / 1048576.0, writeMs);
    // Removed so that repeated runs leave nothing in the folder.
    fs::remove(logPath);
}

// A 24-bit picture with a diagonal pattern, so that the packing has dots to set.
fs::path WritePicture(const fs::path& folder, int width, int height) {
    BmpFields fields;
    fields.width = width;
    fields.height = height;
    fields.bitCount = 24;
    // White rows of 3 bytes a pixel; the loop below blackens every third column, starting one
    // column further on each row.
    std::vector<Bytes> rows(height, Bytes(width * 3, 0xFF));
    for (int row = 0; row < height; ++row)
        for (int column = row % 3; column < width; column += 3)
            rows[row][column * 3] = rows[row][column * 3 + 1] = rows[row][column * 3 + 2] = 0;
    // 80 and 88 pixels give rows of 240 and 264 bytes, already whole words, so here the padding
    // adds nothing.
    fields.pixels = PadRows(rows);
    Bytes file = MakeBmp(fields);
    fs::path path =
        folder / ("bench-" + std::to_string(width) + "x" + std::to_string(height) + ".bmp");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), file.size());
    return path;
}

void BenchPicture(const fs::path& folder, int width, int height) {
    constexpr int kRounds = 50;
    fs::path path = WritePicture(folder, width, height);
    // The same capacity as the tests use; there an 80 by 960 picture gives the largest block, 9604
    // bytes.
    std::vector<std::uint8_t> cmdBuf(9862);
    int length = 0;
    double loadMs = 0, packMs = 0;
    // Load and pack are timed apart and summed over the rounds; the printed length is the last
    // round's.
    for (int i = 0; i < kRounds; ++i) {
        auto start = Clock::now();
        BmpImage image = LoadBmpFile(path);
        loadMs += MillisecondsSince(start);
        start = Clock::now();
        length = BuildDownloadedBitImage(
            image.width, image.height,
            [&](int column, int row) { return image.Pixel(column, row); }, cmdBuf.data(),
            cmdBuf.size());
        packMs += MillisecondsSince(start);
    }
    std::printf("%dx%d 24-bit picture: load %.2f ms, pack %.2f ms (block of %d bytes), "
                "mean of %d\n",
                width, height, loadMs / kRounds, packMs / kRounds, length, kRounds);
    fs::remove(path);
}

} // namespace

int main(int argc, char** argv) {
    // Without an argument the files go to the current directory.
    fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::current_path();
    BenchHexDump(folder);
    // The two sizes the tests show filling the block most: 9604 and 9596 bytes.
    BenchPicture(folder, 80, 960);
    BenchPicture(folder, 88, 872);
    PrintPeakMemory();
    return 0;
}
