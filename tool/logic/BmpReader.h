#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

// A picture file that cannot be read, or a name of a picture kind that is not known.
class EInvalidGraphic : public std::runtime_error {
  public:
    explicit EInvalidGraphic(const std::string& message) : std::runtime_error(message) {}
};

// A file that cannot be opened or read.
class EFOpenError : public std::runtime_error {
  public:
    explicit EFOpenError(const std::string& message) : std::runtime_error(message) {}
};

// The most pixels a picture may have; a header asking for more is refused, not allocated.
constexpr std::int64_t kBmpMaxPixels = 64 * 1024 * 1024;

// A picture read from a BMP file: each pixel's colour as 0xRRGGBB, rows from the top.
struct BmpImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t Pixel(int column, int row) const {
        return pixels[static_cast<std::size_t>(row) * width + column];
    }
};

// Reads the bytes of a BMP file: the OS/2 header or a Windows header of 40, 52, 56, 108 or 124
// bytes; 1, 4, 8, 16, 24 or 32 bits a pixel, uncompressed, with channel masks or RLE-compressed;
// rows bottom-up or top-down. A palette picture gives its entry's colours, channels of fewer than
// 8 bits are widened so that their maximum is 255, alpha is ignored. Anything that cannot be read
// completely and correctly throws EInvalidGraphic("Bitmap image is not valid").
BmpImage ReadBmp(const std::uint8_t* data, std::size_t size);

// Loads a picture file, whose extension must be ".bmp" in any letter case (else EInvalidGraphic
// "Unknown picture file extension (.<extension>)"). A file that cannot be opened or read throws
// EFOpenError("Cannot open file \"<name>\""); its bytes are read by ReadBmp.
BmpImage LoadBmpFile(const std::filesystem::path& fileName);
