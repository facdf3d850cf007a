/*
 * Checks ParseHexPairs, which reads a text as two-digit hex bytes spaced three characters apart
 * into a caller's buffer and returns how many it stored. A pair that is not hex throws
 * EConvertError, with the bytes before it already stored. A text holding more bytes than the
 * buffer throws EHexTextTooLong before anything is stored. HexPairCount gives that byte count from
 * the text length alone.
 */
#include "HexPairs.h"

#include "StrToInt.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kCmdBufSize = 9862;

struct Parsed {
    const char* text;
    Bytes bytes;
};

class HexPairsAccepts : public testing::TestWithParam<Parsed> {};

TEST_P(HexPairsAccepts, StoresTheBytesFromTheStart) {
    // The 0xEE filler reveals any byte written past the returned count.
    Bytes buffer(kCmdBufSize, 0xEE);
    int count = ParseHexPairs(GetParam().text, buffer.data(), buffer.size());
    ASSERT_EQ(count, static_cast<int>(GetParam().bytes.size()));
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + count), GetParam().bytes);
    EXPECT_EQ(buffer[count], 0xEE) << "wrote past its bytes";
}

// Pairs sit at every third character, whatever the separator: "FFFF" gives FF, then the lone F
// after the skipped third character gives 0x0F. A last single digit is a byte of its own.
INSTANTIATE_TEST_SUITE_P(Texts, HexPairsAccepts,
                         testing::Values(Parsed{"1B 40", {0x1B, 0x40}},
                                         Parsed{"FF FF FF", {0xFF, 0xFF, 0xFF}},
                                         Parsed{"ff", {0xFF}}, Parsed{"FFFF", {0xFF, 0x0F}},
                                         Parsed{"1b,40", {0x1B, 0x40}}, Parsed{"A", {0x0A}},
                                         Parsed{"1B 4", {0x1B, 0x04}}, Parsed{"1B ", {0x1B}},
                                         Parsed{"00 0a", {0x00, 0x0A}},
                                         Parsed{"1B\t40", {0x1B, 0x40}}));

struct Refused {
    const char* text;
    const char* converted; // the text that the conversion refused
    Bytes storedBefore;
};

class HexPairsRefuses : public testing::TestWithParam<Refused> {};

TEST_P(HexPairsRefuses, KeepsTheBytesBeforeTheRefusedPair) {
    Bytes buffer(16, 0xEE);
    try {
        ParseHexPairs(GetParam().text, buffer.data(), buffer.size());
        FAIL() << "accepted '" << GetParam().text << "'";
    } catch (const EConvertError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "'" + std::string(GetParam().converted) + "' is not a valid integer value");
    }
    const Bytes& stored = GetParam().storedBefore;
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + stored.size()), stored);
    EXPECT_EQ(buffer[stored.size()], 0xEE);
}

// The refused text is reported as "$" followed by the two characters at the pair's place, so " 1B"
// fails on " 1".
INSTANTIATE_TEST_SUITE_P(Texts, HexPairsRefuses,
                         testing::Values(Refused{" 1B", "$ 1", {}}, Refused{"1 2", "$1 ", {}},
                                         Refused{"1B GG 40", "$GG", {0x1B}},
                                         Refused{"1B 40 -1", "$-1", {0x1B, 0x40}},
                                         Refused{"zz", "$zz", {}}));

TEST(HexPairs, ByteCountFollowsTheTextLength) {
    // (length + 2) / 3: 29585 and 29586 give 9862, a full buffer, while 29587 gives 9863.
    for (std::size_t length : {1, 2, 3, 4, 5, 6, 7, 29585, 29586, 29587})
        EXPECT_EQ(HexPairCount(length), (length + 2) / 3);
}

TEST(HexPairs, TextFillingTheWholeBufferIsAccepted) {
    std::string text;
    for (std::size_t i = 0; i < kCmdBufSize; ++i)
        text += "5A ";
    // 9862 pairs with separators, minus the trailing space, make 29585 characters.
    text.pop_back();
    Bytes buffer(kCmdBufSize);
    EXPECT_EQ(ParseHexPairs(text, buffer.data(), buffer.size()), int(kCmdBufSize));
    EXPECT_EQ(buffer.back(), 0x5A);
}

TEST(HexPairs, TextLongerThanTheBufferIsRefusedBeforeAnythingIsStored) {
    // One byte more than the buffer holds, the last one given by a lone digit.
    std::string text;
    for (std::size_t i = 0; i < kCmdBufSize; ++i)
        text += "5A ";
    text += "1";
    // The buffer has one byte more than the size passed, so a write beyond the declared size would
    // show in the comparison.
    Bytes buffer(kCmdBufSize + 1, 0xEE);
    EXPECT_THROW(ParseHexPairs(text, buffer.data(), kCmdBufSize), EHexTextTooLong);
    EXPECT_EQ(buffer, Bytes(kCmdBufSize + 1, 0xEE));
}

} // namespace
