/*
 * Checks HexDumpLines and AppendHexDump, which render bytes sixteen to a line. Each line holds
 * uppercase hex digits in two groups of eight, then ";" and a column of the bytes as characters.
 * Every line is padded to the same 79-character layout, and a zero or negative count gives no
 * lines.
 */
#include "HexDump.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::vector<std::string> Dump(const Bytes& bytes) {
    return HexDumpLines(bytes.data(), static_cast<int>(bytes.size()));
}

std::string Spaces(int n) {
    return std::string(n, ' ');
}

TEST(HexDump, FullLineOfSixteenBytes) {
    Bytes bytes(16);
    std::iota(bytes.begin(), bytes.end(), 0x41);
    EXPECT_EQ(Dump(bytes), std::vector<std::string>{
                               "    41 42 43 44 45 46 47 48    49 4A 4B 4C 4D 4E 4F 50        "
                               ";ABCDEFGHIJKLMNOP"});
}

TEST(HexDump, ShortBlockIsPaddedToTheFullLayout) {
    EXPECT_EQ(Dump({0x1B, 0x3D, 0x01}),
              std::vector<std::string>{Spaces(4) + "1B 3D 01" + Spaces(50) + "; =" + Spaces(14)});
    EXPECT_EQ(Dump({0xFF}),
              std::vector<std::string>{Spaces(4) + "FF" + Spaces(56) + ";\xFF" + Spaces(15)});
}

TEST(HexDump, HexDigitsAreUppercase) {
    std::vector<std::string> lines = Dump({0xab, 0xcd, 0xef, 0x9a});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 16), "    AB CD EF 9A ");
}

TEST(HexDump, CharacterColumnBlanksControlsAndSpaceButKeepsHighBytes) {
    std::vector<std::string> lines = Dump({0x00, 0x0A, 0x0D, 0x20, 0x21, 0x7E, 0x7F, 0x80, 0xFF});
    ASSERT_EQ(lines.size(), 1u);
    // Only bytes up to 0x20 are blanked; 0x7F and the high bytes appear as themselves.
    EXPECT_EQ(lines[0].substr(62), ";    !~\x7F\x80\xFF" + Spaces(7));
}

// Every line of every block length has the same layout: 79 characters, ";" in column 63, and
// for each byte of the line its digits and its character at their fixed columns.
TEST(HexDump, EveryLineHasTheFixedLayout) {
    // Counts around the 8 and 16 boundaries, plus 9604, which gives 601 lines, the last holding 4
    // bytes.
    for (int count : {1, 7, 8, 9, 15, 16, 17, 20, 32, 33, 9604}) {
        Bytes bytes(count);
        for (int i = 0; i < count; ++i)
            bytes[i] = static_cast<std::uint8_t>(0x30 + i % 64);
        std::vector<std::string> lines = Dump(bytes);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>((count + 15) / 16)) << count;
        for (std::size_t l = 0; l < lines.size(); ++l) {
            const std::string& line = lines[l];
            ASSERT_EQ(line.size(), kHexDumpLineLength);
            std::string expected(79, ' ');
            expected[62] = ';';
            for (int k = 0; k < 16 && int(l) * 16 + k < count; ++k) {
                char hex[3];
                snprintf(hex, sizeof hex, "%02X", bytes[l * 16 + k]);
                // Byte 0 lands at columns 5 and 6, byte 7 at 26 and 27, and byte 8 at 32 and 33
                // after a four-space gap. Byte 15 lands at 53 and 54, followed by spaces up to the
                // ";".
                int column = k < 8 ? 5 + 3 * k : 8 + 3 * k; // counted from 1
                expected.replace(column - 1, 2, hex);
                // 0x30 + i % 64 stays within 0x30 to 0x6F, all shown as themselves, so the raw
                // byte is the expected character.
                expected[63 + k] = static_cast<char>(bytes[l * 16 + k]);
            }
            EXPECT_EQ(line, expected) << "count " << count << " line " << l;
        }
    }
}

TEST(HexDump, TwentyBytesGiveAFullLineAndAShortOne) {
    Bytes bytes(20, 0x41);
    bytes[16] = 0x1B;
    bytes[19] = 0x40;
    std::vector<std::string> lines = Dump(bytes);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], Spaces(4) + "1B 41 41 40" + Spaces(47) + "; AA@" + Spaces(12));
}

TEST(HexDump, EmptyOrNegativeCountGivesNoLine) {
    const std::uint8_t byte = 0x41;
    EXPECT_TRUE(HexDumpLines(&byte, 0).empty());
    EXPECT_TRUE(HexDumpLines(&byte, -1).empty());
}

TEST(HexDump, AppendKeepsEarlierLinesAndStartsEachBlockOnANewLine) {
    std::vector<std::string> lines{"earlier"};
    const Bytes first{0x1B, 0x3D, 0x01};
    const Bytes second{0x0A};
    AppendHexDump(first.data(), 3, lines);
    AppendHexDump(second.data(), 1, lines);
    // The second call adds a line of its own rather than filling the unused cells of the first
    // block's short line.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "earlier");
    EXPECT_EQ(lines[1], Dump(first)[0]);
    EXPECT_EQ(lines[2], Dump(second)[0]);
}

} // namespace
