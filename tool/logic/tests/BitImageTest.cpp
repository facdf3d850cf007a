#include "BitImage.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kCmdBufSize = 9862;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

struct Block {
    int length;
    Bytes bytes; // the whole buffer
};

// Builds the block of a picture whose pixels come from `colour`, failing the test when the
// builder reads a pixel outside the picture.
Block Build(int width, int height, const PixelColour& colour) {
    Block block{0, Bytes(kCmdBufSize, 0xEE)};
    block.length = BuildDownloadedBitImage(
        width, height,
        [&](int column, int row) {
            EXPECT_TRUE(column >= 0 && column < width && row >= 0 && row < height)
                << "read pixel (" << column << ", " << row << ")";
            return colour(column, row);
        },
        block.bytes.data(), block.bytes.size());
    return block;
}

PixelColour BlackAt(std::set<std::pair<int, int>> dots) {
    return [dots](int column, int row) { return dots.count({column, row}) ? kBlack : kWhite; };
}

struct Dot {
    int column, row;
    std::size_t dataByte; // counted from the first byte after the header
    std::uint8_t bit;
};

class BitImageDots : public testing::TestWithParam<Dot> {};

// A 16 by 16 picture, white but for one black pixel: 36 bytes, and that pixel's bit alone set.
TEST_P(BitImageDots, SetsTheBitOfTheDarkPixelAlone) {
    const Dot& dot = GetParam();
    Block block = Build(16, 16, BlackAt({{dot.column, dot.row}}));
    ASSERT_EQ(block.length, 36);
    Bytes expected(36, 0x00);
    expected[0] = 0x1D;
    expected[1] = 0x2A;
    expected[2] = 0x02;
    expected[3] = 0x02;
    expected[4 + dot.dataByte] = dot.bit;
    EXPECT_EQ(Bytes(block.bytes.begin(), block.bytes.begin() + 36), expected);
    EXPECT_EQ(block.bytes[36], 0xEE) << "wrote past the block";
}

INSTANTIATE_TEST_SUITE_P(Pixels, BitImageDots,
                         testing::Values(Dot{0, 0, 0, 0x80}, Dot{0, 8, 1, 0x80}, Dot{1, 0, 2, 0x80},
                                         Dot{0, 7, 0, 0x01}, Dot{1, 9, 3, 0x40},
                                         Dot{15, 15, 31, 0x01}));

struct Size {
    int width, height;
    std::uint8_t x, y;
    int length; // 4 + N
};

class BitImageSizes : public testing::TestWithParam<Size> {};

TEST_P(BitImageSizes, GivesTheHeaderAndLength) {
    const Size& size = GetParam();
    Block block = Build(size.width, size.height, [](int, int) { return kBlack; });
    ASSERT_EQ(block.length, size.length);
    EXPECT_EQ(block.bytes[0], 0x1D);
    EXPECT_EQ(block.bytes[1], 0x2A);
    EXPECT_EQ(block.bytes[2], size.x);
    EXPECT_EQ(block.bytes[3], size.y);
    EXPECT_EQ(block.length, 4 + size.x * size.y * 8) << "data must match the header";
    // An all-dark picture fills every data byte; nothing after the block is touched.
    for (int i = 4; i < block.length; ++i)
        ASSERT_EQ(block.bytes[i], 0xFF) << i;
    EXPECT_EQ(block.bytes[block.length], 0xEE);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, BitImageSizes,
    testing::Values(Size{20, 13, 2, 1, 20},    // columns 16-19 and rows 8-12 dropped
                    Size{100, 50, 11, 6, 532}, // cut to 88 columns
                    Size{7, 16, 0, 2, 4}, Size{16, 7, 2, 0, 4}, Size{1, 1, 0, 0, 4},
                    Size{80, 960, 10, 120, 9604}, // exactly 9600 data bytes: the largest block
                    Size{88, 872, 11, 109, 9596}, // 9592 data bytes pass
                    // Too many bytes: cut to the most rows that fit, 872 for 88 columns.
                    Size{88, 873, 11, 109, 9596}, Size{88, 5000, 11, 109, 9596},
                    Size{200, 2000, 11, 109, 9596},
                    // The test measures 87 columns, the packing uses 80: all 883 rows fit.
                    Size{87, 883, 10, 110, 8804},
                    // 2040 rows at most, so that the row count fits its byte.
                    Size{16, 2047, 2, 255, 4084}, Size{16, 2100, 2, 255, 4084},
                    Size{37, 2100, 4, 255, 8164}, Size{8, 30000, 1, 255, 2044},
                    Size{5, 100000, 0, 255, 4}));

TEST(BitImage, DroppedColumnsAndRowsAreNotPacked) {
    // Dark only in the columns and rows that do not fill a byte.
    Block block = Build(
        20, 13, [](int column, int row) { return column >= 16 || row >= 8 ? kBlack : kWhite; });
    ASSERT_EQ(block.length, 20);
    EXPECT_EQ(Bytes(block.bytes.begin() + 4, block.bytes.begin() + 20), Bytes(16, 0x00));
}

TEST(BitImage, OnlyExactWhiteStaysBlank) {
    const std::uint32_t colours[8] = {0xFEFEFE, 0xFFFFFE, 0xFFFEFF, 0xFEFFFF,
                                      kWhite,   kBlack,   0xFF0000, 0xFFFFFF};
    Block block = Build(8, 8, [&](int, int row) { return colours[row]; });
    ASSERT_EQ(block.length, 4 + 8);
    for (int column = 0; column < 8; ++column)
        EXPECT_EQ(block.bytes[4 + column], 0xF6) << column; // rows 4 and 7 blank
}

TEST(BitImage, RefusesABufferTooSmallWithoutWriting) {
    Bytes buffer(100, 0xEE);
    EXPECT_THROW(BuildDownloadedBitImage(
                     16, 64, [](int, int) { return kBlack; }, buffer.data(), buffer.size()),
                 std::length_error);
    EXPECT_EQ(buffer, Bytes(100, 0xEE));
}

} // namespace
