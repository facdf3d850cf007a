#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// Limits of the downloaded bit image (GS *) the printer takes.
constexpr int kBitImageMaxWidth = 88;       // dots; wider pictures are cut
constexpr int kBitImageMaxDataBytes = 9600; // data bytes after the 4-byte header
constexpr int kBitImageMaxRows = 2040;      // the most rows whose count of 8 fits the y byte
constexpr std::size_t kBitImageMaxBlock = 4 + kBitImageMaxDataBytes;

// Colour of a picture's pixel as 0xRRGGBB; column 0 is the left, row 0 the top.
using PixelColour = std::function<std::uint32_t(int column, int row)>;

// Builds the GS * block (1D 2A x y, then the image data column by column, bit 7 the topmost
// pixel of each byte; a pixel prints unless it is exactly white) from a picture of the given size
// into `buffer`, and returns its length 4 + N. The picture is cut to 88 columns; a picture that
// would need more than 9600 data bytes is cut to the most rows that fit, and every picture to at
// most 2040 rows. Throws std::length_error, writing nothing, when `capacity` cannot hold the block.
int BuildDownloadedBitImage(int width, int height, const PixelColour& colour, std::uint8_t* buffer,
                            std::size_t capacity);
