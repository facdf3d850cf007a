#pragma once

// Internals of the BMP reader shared between its source files.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bmp {

// Every refusal of a file's content goes through here, so that all of them give the same error.
[[noreturn]] void Invalid();

// Palette indexes of an RLE8 (bitCount 8) or RLE4 (bitCount 4) stream, rows from the bottom as
// the file stores them, width * height entries; pixels that the stream skips stay 0, those it puts
// in a row's padding are dropped. Refuses a stream that ends before its end mark or that places a
// pixel beyond a stored row or the last row.
std::vector<std::uint8_t> DecodeRle(const std::uint8_t* data, std::size_t size, int bitCount,
                                    int width, int height);

} // namespace bmp
