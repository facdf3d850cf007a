#include "BitImage.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The most rows, a whole number of 8-row bands, whose data for x byte columns stays within the
// data limit.
int RowsThatFit(int x) {
    if (x == 0)
        return kBitImageMaxRows;
    return kBitImageMaxDataBytes / (8 * x) * 8;
}

// The picture's height, cut where its block would not fit the printer's limits.
int PackedHeight(int width, int height) {
    // Measured on the used width, before the columns that do not fill a byte are dropped, so
    // it may fire for a picture whose packed data would fit; the cut below then keeps it whole.
    if (static_cast<double>(width) / 8.0 * static_cast<double>(height) > 9600.0)
        height = std::min(height, RowsThatFit(width / 8));
    // More rows would wrap the y byte while the data still held them all.
    return std::min(height, kBitImageMaxRows);
}

bool IsDark(std::uint32_t colour) {
    return (colour & 0xFFFFFF) != 0xFFFFFF;
}

} // namespace

int BuildDownloadedBitImage(int width, int height, const PixelColour& colour, std::uint8_t* buffer,
                            std::size_t capacity) {
    const int w = std::clamp(width, 0, kBitImageMaxWidth);
    const int h = PackedHeight(w, std::max(height, 0));
    const int x = w / 8;
    const int bands = h / 8;
    const int dataBytes = x * bands * 8;
    if (capacity < static_cast<std::size_t>(4 + dataBytes))
        throw std::length_error("buffer too small for the bit image");

    buffer[0] = 0x1D;
    buffer[1] = 0x2A;
    buffer[2] = static_cast<std::uint8_t>(x);
    buffer[3] = static_cast<std::uint8_t>(bands);

    std::uint8_t* out = buffer + 4;
    for (int column = 0; column < x * 8; ++column) {
        for (int band = 0; band < bands; ++band) {
            std::uint8_t byte = 0;
            for (int bit = 0; bit < 8; ++bit) {
                if (IsDark(colour(column, band * 8 + bit)))
                    byte |= static_cast<std::uint8_t>(0x80 >> bit);
            }
            *out++ = byte;
        }
    }
    return 4 + dataBytes;
}
