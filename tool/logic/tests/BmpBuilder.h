#pragma once

// Builds BMP files byte by byte, for the kinds no common tool writes and for forged files.

#include <cstdint>
#include <optional>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

struct BmpFields {
    std::uint32_t headerSize = 40; // 12 for the OS/2 header
    std::int32_t width = 1;
    std::int32_t height = 1; // negative for rows from the top down
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    // Written into the header from its 52-byte version on, else right after it.
    std::vector<std::uint32_t> masks;
    std::vector<std::uint32_t> palette;       // 0xRRGGBB
    Bytes pixels;                             // the stored pixel bytes, rows as the file holds them
    std::optional<std::uint32_t> pixelOffset; // by default right after the palette
};

Bytes MakeBmp(const BmpFields& fields);

// Stored rows from their pixel bytes, each padded to a whole number of 32-bit words.
Bytes PadRows(const std::vector<Bytes>& rows);
