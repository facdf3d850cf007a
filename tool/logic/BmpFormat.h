#pragma once

// Record layouts of the BMP file format, as they lie in the file (little-endian, packed).

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

struct BmpFileHeader {
    std::uint16_t type; // "BM"
    std::uint32_t fileSize;
    std::uint16_t reserved1;
    std::uint16_t reserved2;
    std::uint32_t pixelOffset; // from the start of the file
};
static_assert(offsetof(BmpFileHeader, fileSize) == 2);
static_assert(offsetof(BmpFileHeader, pixelOffset) == 10);
static_assert(sizeof(BmpFileHeader) == 14);

// The OS/2 header: unsigned 16-bit sides, rows always bottom-up, 3-byte palette entries.
struct BmpCoreHeader {
    std::uint32_t headerSize; // 12
    std::uint16_t width;
    std::uint16_t height;
    std::uint16_t planes;
    std::uint16_t bitCount;
};
static_assert(offsetof(BmpCoreHeader, width) == 4);
static_assert(offsetof(BmpCoreHeader, bitCount) == 10);
static_assert(sizeof(BmpCoreHeader) == 12);

// The Windows header; its later versions (52, 56, 108 and 124 bytes) begin with it and go on with
// the channel masks.
struct BmpInfoHeader {
    std::uint32_t headerSize;
    std::int32_t width;
    std::int32_t height; // negative for rows from the top down
    std::uint16_t planes;
    std::uint16_t bitCount;
    std::uint32_t compression;
    std::uint32_t imageSize;
    std::int32_t xPixelsPerMeter;
    std::int32_t yPixelsPerMeter;
    std::uint32_t coloursUsed;
    std::uint32_t coloursImportant;
};
static_assert(offsetof(BmpInfoHeader, width) == 4);
static_assert(offsetof(BmpInfoHeader, height) == 8);
static_assert(offsetof(BmpInfoHeader, bitCount) == 14);
static_assert(offsetof(BmpInfoHeader, compression) == 16);
static_assert(offsetof(BmpInfoHeader, coloursUsed) == 32);
static_assert(sizeof(BmpInfoHeader) == 40);

// Red, green, blue and alpha masks: inside the header from its 52-byte version on (alpha from the
// 56-byte one), else right after the 40-byte header when the compression asks for them.
struct BmpChannelMasks {
    std::uint32_t red;
    std::uint32_t green;
    std::uint32_t blue;
    std::uint32_t alpha;
};
static_assert(sizeof(BmpChannelMasks) == 16);

#pragma pack(pop)

constexpr std::uint16_t kBmpSignature = 0x4D42; // "BM" read as a little-endian word

constexpr std::uint32_t kBmpCoreHeaderSize = 12;
constexpr std::uint32_t kBmpInfoHeaderSize = 40;
constexpr std::uint32_t kBmpV2HeaderSize = 52; // with red, green and blue masks
constexpr std::uint32_t kBmpV3HeaderSize = 56; // with the alpha mask as well
constexpr std::uint32_t kBmpV4HeaderSize = 108;
constexpr std::uint32_t kBmpV5HeaderSize = 124;

constexpr std::uint32_t kBmpRgb = 0;
constexpr std::uint32_t kBmpRle8 = 1;
constexpr std::uint32_t kBmpRle4 = 2;
constexpr std::uint32_t kBmpBitFields = 3;
constexpr std::uint32_t kBmpAlphaBitFields = 6;
