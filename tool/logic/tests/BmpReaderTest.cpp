/*
 * Exercises ReadBmp on bytes in memory. Fixture files written by common tools must give their
 * source pictures, and every truncation of them must be refused. Files built with MakeBmp cover
 * header sizes, depths, masks, row orders, palettes and RLE streams those tools do not write.
 * Forged files must all fail with EInvalidGraphic and the message "Bitmap image is not valid".
 * Expected pictures are listed from the top row down and compared pixel by pixel.
 */
#include "BmpReader.h"

#include "BmpBuilder.h"
#include "Fixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Picture {
    int width, height;
    std::vector<std::uint32_t> pixels; // rows from the top
};

// Sides and pixel count are asserted first, so the loop can never index past either vector. Each
// pixel is then read through Pixel(column, row) with row 0 at the top, and a failure names its
// coordinates.
void ExpectPicture(const BmpImage& image, const Picture& expected) {
    ASSERT_EQ(image.width, expected.width);
    ASSERT_EQ(image.height, expected.height);
    ASSERT_EQ(image.pixels.size(), expected.pixels.size());
    for (int row = 0; row < expected.height; ++row) {
        for (int column = 0; column < expected.width; ++column) {
            EXPECT_EQ(image.Pixel(column, row), expected.pixels[row * expected.width + column])
                << "pixel (" << column << ", " << row << ")";
        }
    }
}

BmpImage Read(const Bytes& bytes) {
    return ReadBmp(bytes.data(), bytes.size());
}

// The source pictures of the fixtures (colour.ppm, mono.pbm, many.ppm, runs.ppm).
Picture ColourPicture() {
    return {5,
            3,
            {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, //
             0xFFFF00, 0x00FFFF, 0xFF00FF, 0x000000, 0xFFFFFF, //
             0xFFFFFF, 0xFFFFFF, 0x000000, 0xFF0000, 0xFFFFFF}};
}

Picture MonoPicture() {
    const std::uint32_t K = 0x000000, W = 0xFFFFFF;
    return {5, 3, {K, W, W, K, W, W, K, W, W, K, K, K, W, W, W}};
}

std::uint32_t Rgb(int r, int g, int b) {
    // Each channel is masked to 8 bits, so the formulas below may exceed 255: in ManyPicture, i =
    // 17 gives Rgb(629, 1567, 34), stored as red 117, green 31, blue 34.
    return std::uint32_t(r & 0xFF) << 16 | std::uint32_t(g & 0xFF) << 8 | std::uint32_t(b & 0xFF);
}

Picture ManyPicture() {
    Picture picture{6, 3, {}};
    for (int i = 0; i < 18; ++i)
        picture.pixels.push_back(Rgb(i * 37, i * 91 + 20, 255 - i * 13));
    return picture;
}

Picture RunsPicture() {
    auto colour = [](int i) { return Rgb(i * 53, i * 101 + 7, 200 - i * 9); };
    Picture picture{23, 4, {}};
    for (int i = 0; i < 23; ++i)
        picture.pixels.push_back(colour(i < 10 ? 1 : i < 13 ? i - 8 : 5));
    for (int i = 0; i < 23; ++i)
        picture.pixels.push_back(colour(i % 20));
    for (int i = 0; i < 23; ++i)
        picture.pixels.push_back(colour(0));
    for (int i = 0; i < 23; ++i)
        picture.pixels.push_back(colour(i % 2 ? 6 : 7));
    return picture;
}

struct FixtureCase {
    const char* file;
    std::function<Picture()> picture;
};

// googletest picks up this overload to print a case by its file name in test output.
void PrintTo(const FixtureCase& c, std::ostream* os) {
    *os << c.file;
}

class BmpFixtures : public testing::TestWithParam<FixtureCase> {};

TEST_P(BmpFixtures, GiveTheSourcePicture) {
    ExpectPicture(Read(ReadFixture(GetParam().file)), GetParam().picture());
}

// A cut file is refused, whatever the cut; only the padding after the last row may be missing.
TEST_P(BmpFixtures, CutAnywhereIsRefused) {
    // Every prefix shorter than the file is read. Only a cut of at most 3 bytes, the most padding
    // a stored row can have, may be accepted, and it must then give the full picture. Any other
    // cut must throw EInvalidGraphic with the standard message; any other exception type escapes
    // and fails the test.
    const Bytes whole = ReadFixture(GetParam().file);
    for (std::size_t length = 0; length < whole.size(); ++length) {
        Bytes cut(whole.begin(), whole.begin() + length);
        try {
            BmpImage image = Read(cut);
            EXPECT_GE(length, whole.size() - 3) << "accepted a cut at " << length;
            ExpectPicture(image, GetParam().picture());
        } catch (const EInvalidGraphic& error) {
            EXPECT_STREQ(error.what(), "Bitmap image is not valid");
        }
    }
}

// Fixtures of different depths and headers share a source picture, so all of them must decode to
// the same pixels.
INSTANTIATE_TEST_SUITE_P(
    ToolWritten, BmpFixtures,
    testing::Values(
        FixtureCase{"rgb24-info40.bmp", ColourPicture},
        FixtureCase{"pal4-info40.bmp", ColourPicture}, FixtureCase{"pal1-info40.bmp", MonoPicture},
        FixtureCase{"pal8-info40.bmp", ManyPicture}, FixtureCase{"rle8-info40.bmp", ManyPicture},
        FixtureCase{"rle8-runs-info40.bmp", RunsPicture},
        FixtureCase{"rgb24-core12.bmp", ColourPicture},
        FixtureCase{"pal4-core12.bmp", ColourPicture}, FixtureCase{"pal1-core12.bmp", MonoPicture},
        FixtureCase{"pal8-core12.bmp", ManyPicture}, FixtureCase{"rgb24-v5.bmp", ColourPicture},
        FixtureCase{"argb32-v5.bmp", ColourPicture}, FixtureCase{"argb16-v5.bmp", ColourPicture},
        FixtureCase{"rgb565-v5.bmp", ColourPicture}, FixtureCase{"rgb555-v5.bmp", ColourPicture}));

// Kinds that the common tools do not write, built here.
struct BuiltCase {
    const char* name;
    BmpFields fields;
    Picture picture;
};

void PrintTo(const BuiltCase& c, std::ostream* os) {
    *os << c.name;
}

class BmpBuilt : public testing::TestWithParam<BuiltCase> {};

TEST_P(BmpBuilt, GivesTheExpectedPixels) {
    ExpectPicture(Read(MakeBmp(GetParam().fields)), GetParam().picture);
}

// Indexes 0 to 3 give K, R, G and B, so index 4 is the first one beyond this palette in the
// refused RLE case.
const std::vector<std::uint32_t> kFourColours{0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
constexpr std::uint32_t K = 0x000000, R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, W = 0xFFFFFF;

// Sets only the given fields, leaving coloursUsed at 0 and pixelOffset empty, so MakeBmp places
// the pixels right after the palette.
BmpFields Fields(std::uint32_t headerSize, std::int32_t width, std::int32_t height,
                 std::uint16_t bitCount, std::uint32_t compression,
                 std::vector<std::uint32_t> masks, std::vector<std::uint32_t> palette,
                 Bytes pixels) {
    BmpFields fields;
    fields.headerSize = headerSize;
    fields.width = width;
    fields.height = height;
    fields.bitCount = bitCount;
    fields.compression = compression;
    fields.masks = std::move(masks);
    fields.palette = std::move(palette);
    fields.pixels = std::move(pixels);
    return fields;
}

// With coloursUsed 3 the palette has three entries: pal8_short_palette_by_colours_used reads them,
// and index 3 in pal8_index_beyond_colours_used is refused.
BmpFields WithColoursUsed(BmpFields fields, std::uint32_t used) {
    fields.coloursUsed = used;
    return fields;
}

// In rgb565, 0x8410 holds 16 of 31 red, 32 of 63 green and 16 of 31 blue, expected as 0x84, 0x82,
// 0x84. Bottom-up rows put the first stored row at the picture's bottom, so in
// rgb24_header124_bottom_up the stored R G row becomes row 1. Depths of 1 and 4 bits take the high
// bit or nibble first, so 0xA5 reads W K W K K W K W. In rle8_literal_and_runs the bottom row gets
// literal 1 2 3 and a run of one 0, and the top row four 2s.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BmpBuilt,
    testing::Values(
        // 16 bits without masks: 5 bits a channel, widened (16 of 31 gives 132).
        BuiltCase{"rgb555_default",
                  Fields(40, 3, 1, 16, 0, {}, {}, PadRows({{0xFF, 0x7F, 0x10, 0x42, 0x00, 0x7C}})),
                  {3, 1, {W, 0x848484, R}}},
        BuiltCase{"rgb565_masks_after_header",
                  Fields(40, 2, 1, 16, 3, {0xF800, 0x07E0, 0x001F}, {},
                         PadRows({{0x00, 0xF8, 0x10, 0x84}})),
                  {2, 1, {R, 0x848284}}},
        BuiltCase{"rgb565_header52",
                  Fields(52, 2, 1, 16, 3, {0xF800, 0x07E0, 0x001F}, {},
                         PadRows({{0x1F, 0x00, 0x10, 0x84}})),
                  {2, 1, {B, 0x848284}}},
        BuiltCase{"argb32_header56_alpha_ignored",
                  Fields(56, 2, 1, 32, 6, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, {},
                         {0x56, 0x34, 0x12, 0x80, 0xFF, 0xFF, 0xFF, 0x00}),
                  {2, 1, {0x123456, W}}},
        BuiltCase{"argb1555_four_masks_after_header",
                  Fields(40, 2, 1, 16, 6, {0x7C00, 0x03E0, 0x001F, 0x8000}, {},
                         PadRows({{0xFF, 0x7F, 0x00, 0x80}})),
                  {2, 1, {W, K}}},
        // Ten bits a channel: 512 of 1023 gives 128, 1 of 1023 gives 0.
        BuiltCase{"ten_bit_channels_header108",
                  Fields(108, 1, 1, 32, 3, {0x3FF00000, 0x000FFC00, 0x000003FF}, {},
                         {0x01, 0x00, 0xF8, 0x3F}),
                  {1, 1, {0xFF8000}}},
        BuiltCase{"rgb32_default_reserved_byte_ignored",
                  Fields(40, 1, 1, 32, 0, {}, {}, {0x56, 0x34, 0x12, 0xAB}),
                  {1, 1, {0x123456}}},
        BuiltCase{"rgb24_header124_bottom_up",
                  Fields(124, 2, 2, 24, 0, {}, {},
                         PadRows({{0, 0, 0xFF, 0, 0xFF, 0}, {0xFF, 0, 0, 0xFF, 0xFF, 0xFF}})),
                  {2, 2, {B, W, R, G}}},
        BuiltCase{"rgb24_top_down",
                  Fields(40, 2, -2, 24, 0, {}, {},
                         PadRows({{0, 0, 0xFF, 0, 0xFF, 0}, {0xFF, 0, 0, 0xFF, 0xFF, 0xFF}})),
                  {2, 2, {R, G, B, W}}},
        BuiltCase{"pal8_top_down",
                  Fields(40, 3, -2, 8, 0, {}, kFourColours, PadRows({{0, 1, 2}, {3, 2, 1}})),
                  {3, 2, {K, R, G, B, G, R}}},
        BuiltCase{"bitfields_top_down",
                  Fields(40, 1, -2, 16, 3, {0xF800, 0x07E0, 0x001F}, {},
                         PadRows({{0x00, 0xF8}, {0x1F, 0x00}})),
                  {1, 2, {R, B}}},
        BuiltCase{"pal8_short_palette_by_colours_used",
                  WithColoursUsed(Fields(40, 3, 1, 8, 0, {}, {R, G, B}, PadRows({{2, 0, 1}})), 3),
                  {3, 1, {B, R, G}}},
        BuiltCase{"pal4_odd_width",
                  Fields(40, 3, 2, 4, 0, {}, kFourColours, PadRows({{0x12, 0x30}, {0x01, 0x20}})),
                  {3, 2, {K, R, G, R, G, B}}},
        BuiltCase{"pal1_across_a_byte",
                  Fields(40, 10, 1, 1, 0, {}, {K, W}, PadRows({{0xA5, 0x40}})),
                  {10, 1, {W, K, W, K, K, W, K, W, K, W}}},
        BuiltCase{"core_pal4_palette_cut_by_offset",
                  Fields(12, 2, 1, 4, 0, {}, {R, B}, PadRows({{0x10}})),
                  {2, 1, {B, R}}},
        BuiltCase{"core_pal8_top_row_last",
                  Fields(12, 1, 2, 8, 0, {}, {R, G}, PadRows({{1}, {0}})),
                  {1, 2, {R, G}}},
        BuiltCase{"last_row_without_padding",
                  Fields(40, 1, 2, 24, 0, {}, {}, {0xFF, 0, 0, 0, 0, 0, 0xFF}),
                  {1, 2, {R, B}}},
        // RLE4: a run alternating its two nibbles, an odd literal run with its pad byte, a delta
        // and an early end that skip pixels (left at entry 0).
        BuiltCase{"rle4",
                  Fields(40, 6, 3, 4, 2, {}, kFourColours,
                         {0x05, 0x12, 0x00, 0x00,             // row 0: 1 2 1 2 1, then EOL
                          0x00, 0x05, 0x31, 0x23, 0x10, 0x00, // row 1: 3 1 2 3 1, pad
                          0x00, 0x00, 0x00, 0x02, 0x03, 0x00, // EOL, delta to (3, 2)
                          0x01, 0x30, 0x00, 0x01}),           // 3, end
                  {6,
                   3,
                   {K, K, K, B, K, K, //
                    B, R, G, B, R, K, //
                    R, G, R, G, R, K}}},
        BuiltCase{"rle8_literal_and_runs",
                  Fields(40, 4, 2, 8, 1, {}, kFourColours,
                         {0x00, 0x03, 0x01, 0x02, 0x03, 0x00, // literal 1 2 3, pad
                          0x01, 0x00, 0x00, 0x00,             // 0, EOL
                          0x04, 0x02, 0x00, 0x01}),           // 2 2 2 2, end
                  {4, 2, {G, G, G, G, R, G, B, K}}},
        BuiltCase{"rle8_end_before_last_row",
                  Fields(40, 2, 2, 8, 1, {}, kFourColours, {0x02, 0x03, 0x00, 0x01}),
                  {2, 2, {K, K, B, B}}}));

// Files that cannot be read completely and correctly.
struct RefusedCase {
    const char* name;
    Bytes bytes;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class BmpRefused : public testing::TestWithParam<RefusedCase> {};

// Every refusal must be an EInvalidGraphic with the one message; an accepted file or any other
// exception fails the case.
TEST_P(BmpRefused, WithTheInvalidBitmapError) {
    try {
        Read(GetParam().bytes);
        FAIL() << "accepted";
    } catch (const EInvalidGraphic& error) {
        EXPECT_STREQ(error.what(), "Bitmap image is not valid");
    }
}

// A 2 by 2 black 24-bit file with a 40-byte header, the base that patched cases alter: 54 header
// bytes, then two rows of 6 pixel bytes, each padded to 8.
Bytes Valid24() {
    return MakeBmp(
        Fields(40, 2, 2, 24, 0, {}, {}, PadRows({{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}})));
}

// Overwrites bytes in place from position at, leaving the length unchanged.
Bytes Patched(Bytes bytes, std::size_t at, std::vector<std::uint8_t> patch) {
    std::copy(patch.begin(), patch.end(), bytes.begin() + at);
    return bytes;
}

// Little-endian, as BMP stores its fields: Le32(1000) gives E8 03 00 00.
Bytes Le32(std::uint32_t v) {
    return {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
}

Bytes Cut(Bytes bytes, std::size_t length) {
    bytes.resize(length);
    return bytes;
}

// Overrides where MakeBmp records that the pixels begin.
BmpFields WithOffset(BmpFields fields, std::uint32_t offset) {
    fields.pixelOffset = offset;
    return fields;
}

// An 8-bit RLE file with the four-colour palette; the stream is the stored pixel data, so each
// case sets every opcode itself.
Bytes Rle8(std::int32_t width, std::int32_t height, Bytes stream) {
    return MakeBmp(Fields(40, width, height, 8, 1, {}, kFourColours, std::move(stream)));
}

// Fields are patched at their BMP offsets: pixel offset 10, header size 14, width 18, height 22,
// bit count 28, compression 30. pixels_cut leaves the last row 2 bytes short of its pixels, past
// its 2 padding bytes. pixel_offset_inside_masks points at 58, inside the mask bytes at 54 to 65.
// just_over_the_pixel_limit is 8193 squared, past the 8192 squared that is read below.
INSTANTIATE_TEST_SUITE_P(
    Forged, BmpRefused,
    testing::Values(
        RefusedCase{"empty", {}}, RefusedCase{"signature_only", {'B', 'M'}},
        RefusedCase{"wrong_signature", Patched(Valid24(), 0, {'B', 'A'})},
        RefusedCase{"header_cut", Cut(Valid24(), 30)},
        RefusedCase{"header_size_0", Patched(Valid24(), 14, Le32(0))},
        RefusedCase{"header_size_16", Patched(Valid24(), 14, Le32(16))},
        RefusedCase{"header_size_64", Patched(Valid24(), 14, Le32(64))},
        RefusedCase{"header_size_beyond_file", Patched(Valid24(), 14, Le32(0xFFFFFFF0))},
        RefusedCase{"width_0", Patched(Valid24(), 18, Le32(0))},
        RefusedCase{"width_negative", Patched(Valid24(), 18, Le32(0xFFFFFFFE))},
        RefusedCase{"height_0", Patched(Valid24(), 22, Le32(0))},
        RefusedCase{"height_most_negative", Patched(Valid24(), 22, Le32(0x80000000))},
        RefusedCase{"core_width_0", MakeBmp(Fields(12, 0, 1, 24, 0, {}, {}, {0, 0, 0, 0}))},
        // Sides whose pixels would not fit any memory: refused before anything is taken.
        RefusedCase{"sides_too_large", MakeBmp(Fields(40, 100000, 100000, 24, 0, {}, {}, {}))},
        RefusedCase{"just_over_the_pixel_limit",
                    MakeBmp(Fields(40, 8193, 8193, 1, 0, {}, {K, W}, {}))},
        RefusedCase{"large_sides_small_file",
                    MakeBmp(Fields(40, 8000, 8000, 32, 0, {}, {}, {1, 2, 3, 4}))},
        RefusedCase{"pixel_offset_beyond_file", Patched(Valid24(), 10, Le32(1000))},
        RefusedCase{"pixel_offset_inside_header", Patched(Valid24(), 10, Le32(20))},
        RefusedCase{"pixel_offset_inside_masks",
                    MakeBmp(WithOffset(
                        Fields(40, 1, 1, 16, 3, {0xF800, 0x07E0, 0x001F}, {}, {0, 0, 0, 0}), 58))},
        RefusedCase{"pixels_cut", Cut(Valid24(), Valid24().size() - 4)},
        RefusedCase{"bit_count_0", Patched(Valid24(), 28, {0, 0})},
        RefusedCase{"bit_count_2", Patched(Valid24(), 28, {2, 0})},
        RefusedCase{"bit_count_64", Patched(Valid24(), 28, {64, 0})},
        RefusedCase{"core_bit_count_32", MakeBmp(Fields(12, 1, 1, 32, 0, {}, {}, {0, 0, 0, 0}))},
        RefusedCase{"compression_jpeg", Patched(Valid24(), 30, Le32(4))},
        RefusedCase{"compression_png", Patched(Valid24(), 30, Le32(5))},
        RefusedCase{"compression_unknown", Patched(Valid24(), 30, Le32(99))},
        RefusedCase{"rle8_at_4_bits", MakeBmp(Fields(40, 1, 1, 4, 1, {}, kFourColours, {0, 1}))},
        RefusedCase{"rle4_at_8_bits", MakeBmp(Fields(40, 1, 1, 8, 2, {}, kFourColours, {0, 1}))},
        RefusedCase{"bitfields_at_24_bits",
                    MakeBmp(Fields(40, 1, 1, 24, 3, {0xFF0000, 0xFF00, 0xFF}, {}, {0, 0, 0, 0}))},
        RefusedCase{"rle_top_down", Rle8(1, -1, {0x01, 0x00, 0x00, 0x01})},
        RefusedCase{"mask_with_gaps",
                    MakeBmp(Fields(40, 1, 1, 16, 3, {0xF0F0, 0x0F00, 0x000F}, {}, {0, 0, 0, 0}))},
        RefusedCase{"mask_beyond_16_bits",
                    MakeBmp(Fields(40, 1, 1, 16, 3, {0x1F0000, 0x07E0, 0x001F}, {}, {0, 0, 0, 0}))},
        // Palette indexes beyond the palette.
        RefusedCase{"pal1_index_beyond",
                    MakeBmp(Fields(40, 2, 1, 1, 0, {}, {K}, PadRows({{0x40}})))},
        RefusedCase{
            "pal8_index_beyond_colours_used",
            MakeBmp(WithColoursUsed(Fields(40, 1, 1, 8, 0, {}, {R, G, B}, PadRows({{3}})), 3))},
        RefusedCase{"pal8_without_palette",
                    MakeBmp(Fields(40, 1, 1, 8, 0, {}, {}, PadRows({{0}})))},
        RefusedCase{"core_pal4_index_beyond_cut_palette",
                    MakeBmp(Fields(12, 1, 1, 4, 0, {}, {R, B}, PadRows({{0x20}})))},
        RefusedCase{"rle8_index_beyond", Rle8(1, 1, {0x01, 0x04, 0x00, 0x01})},
        // RLE streams that leave the picture or end early.
        RefusedCase{"rle8_run_past_the_stored_row", Rle8(4, 1, {0x05, 0x01, 0x00, 0x01})},
        RefusedCase{"rle8_literal_past_the_stored_row",
                    Rle8(4, 1, {0x00, 0x05, 1, 1, 1, 1, 1, 0, 0x00, 0x01})},
        RefusedCase{"rle8_delta_past_the_row", Rle8(4, 2, {0x00, 0x02, 0x05, 0x00, 0x00, 0x01})},
        RefusedCase{"rle8_delta_past_the_last_row",
                    Rle8(4, 2, {0x00, 0x02, 0x00, 0x03, 0x00, 0x01})},
        RefusedCase{"rle8_pixels_after_the_last_row",
                    Rle8(1, 1, {0x01, 0x01, 0x00, 0x00, 0x01, 0x01, 0x00, 0x01})},
        RefusedCase{"rle8_without_end_mark", Rle8(1, 1, {0x01, 0x01})},
        RefusedCase{"rle8_literal_cut", Rle8(4, 1, {0x00, 0x04, 1, 1})},
        RefusedCase{"rle8_delta_cut", Rle8(4, 1, {0x00, 0x02, 0x01})},
        RefusedCase{"rle4_run_past_the_stored_row",
                    MakeBmp(Fields(40, 4, 1, 4, 2, {}, kFourColours, {0x09, 0x11, 0x00, 0x01}))}));

// Width 5 at 8 bits is stored as 8 bytes a row, so a run of 8 stays inside the stored row and is
// accepted, giving five red pixels. A run of 5 at width 4 is refused among the forged cases.
TEST(BmpReader, RleRunsMayFillTheRowPadding) {
    // Some writers encode the padding bytes of a row as pixels: width 5 is stored as 8.
    ExpectPicture(Read(Rle8(5, 1, {0x08, 0x01, 0x00, 0x01})), {5, 1, {R, R, R, R, R}});
}

TEST(BmpReader, PixelLimitIsAPicturesWorth) {
    // A 1-bit picture of exactly the limit is read (a few megabytes of file).
    const int side = 8192;
    // 1024 bytes a row need no padding, so 8192 rows give 8 MiB of 0xFF pixel bytes, every pixel
    // palette entry 1, white.
    BmpFields fields = Fields(40, side, side, 1, 0, {}, {K, W}, Bytes(side / 8 * side, 0xFF));
    BmpImage image = Read(MakeBmp(fields));
    EXPECT_EQ(image.width, side);
    EXPECT_EQ(image.Pixel(side - 1, side - 1), W);
}

} // namespace
