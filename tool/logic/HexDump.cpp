#include "HexDump.h"

#include <algorithm>

namespace {

constexpr int kBytesPerLine = 16;
constexpr std::size_t kSemicolonColumn = 62;
constexpr std::size_t kTextColumn = 63;

// Column of the first hexadecimal digit of byte k of a line: four spaces in front, three
// characters a byte, and a gap of three more spaces between the two halves of eight bytes.
constexpr std::size_t HexColumn(int k) {
    return 4 + 3 * k + (k >= 8 ? 3 : 0);
}

// Control characters and the space would break the text column; every other byte shows as itself.
char TextCharacter(std::uint8_t b) {
    return b <= 0x20 ? ' ' : static_cast<char>(b);
}

std::string DumpLine(const std::uint8_t* bytes, int n) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string line(kHexDumpLineLength, ' ');
    line[kSemicolonColumn] = ';';
    for (int k = 0; k < n; ++k) {
        line[HexColumn(k)] = kDigits[bytes[k] >> 4];
        line[HexColumn(k) + 1] = kDigits[bytes[k] & 0x0F];
        line[kTextColumn + k] = TextCharacter(bytes[k]);
    }
    return line;
}

} // namespace

void AppendHexDump(const std::uint8_t* data, int count, std::vector<std::string>& lines) {
    for (std::int64_t start = 0; start < count; start += kBytesPerLine) {
        int n = static_cast<int>(std::min<std::int64_t>(kBytesPerLine, count - start));
        lines.push_back(DumpLine(data + start, n));
    }
}

std::vector<std::string> HexDumpLines(const std::uint8_t* data, int count) {
    std::vector<std::string> lines;
    AppendHexDump(data, count, lines);
    return lines;
}
