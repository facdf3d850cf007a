#include "BmpReader.h"

#include "BmpDecode.h"
#include "BmpFormat.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace bmp {

void Invalid() {
    throw EInvalidGraphic("Bitmap image is not valid");
}

} // namespace bmp

namespace {

using bmp::Invalid;

// A record of the file at `offset`, refused when it does not lie wholly within the file.
template <typename Record>
Record ReadRecord(const std::uint8_t* data, std::size_t size, std::size_t offset) {
    // Tests offset > size first so that size - offset cannot wrap around. Example: size 20 and
    // offset 14 leave 6 bytes, fewer than the 12 of a BmpCoreHeader, so the record is refused.
    if (offset > size || size - offset < sizeof(Record))
        Invalid();
    Record record;
    // Copied into a local record rather than read through a cast pointer, because data has no
    // alignment for Record.
    std::memcpy(&record, data + offset, sizeof(Record));
    return record;
}

// One channel of a masked pixel value, widened so that its largest value becomes 255.
class Channel {
  public:
    Channel() = default;
    // A zero mask leaves max_ at 0, so Extract returns 0 for that channel.
    explicit Channel(std::uint32_t mask) : mask_(mask) {
        if (mask == 0)
            return;
        // Counts the zero bits below the mask; the loop ends because the mask is not zero.
        while ((mask >> shift_ & 1) == 0)
            ++shift_;
        std::uint64_t bits = mask >> shift_;
        // Widening is defined only for a run of adjacent bits.
        if ((bits & (bits + 1)) != 0)
            Invalid();
        max_ = static_cast<std::uint32_t>(bits);
    }

    std::uint32_t Extract(std::uint32_t value) const {
        if (max_ == 0)
            return 0;
        std::uint64_t v = (value & mask_) >> shift_;
        // Rounds to the nearest value on 0 to 255. For a 5-bit channel (max 31), v = 31 gives
        // (7905 + 15) / 31 = 255, and v = 16 gives 4095 / 31 = 132.
        return static_cast<std::uint32_t>((v * 255 + max_ / 2) / max_);
    }

  private:
    std::uint32_t mask_ = 0;
    int shift_ = 0;
    std::uint32_t max_ = 0;
};

// Everything the headers say about where the pixels are and how to read them.
struct Layout {
    int width = 0;
    int height = 0;
    // Height is kept positive; this flag alone records the sign that the Windows header gave.
    bool topDown = false;
    int bitCount = 0;
    std::uint32_t compression = kBmpRgb;
    std::size_t paletteOffset = 0; // where the palette would begin: the end of headers and masks
    // 4 for the Windows headers (blue, green, red and an unused byte); ReadCoreHeader sets 3.
    std::size_t paletteEntrySize = 4;
    std::size_t paletteDeclared = 0; // entries the headers announce
    std::size_t pixelOffset = 0;
    Channel red, green, blue;
};

Layout ReadCoreHeader(const std::uint8_t* data, std::size_t size) {
    auto header = ReadRecord<BmpCoreHeader>(data, size, sizeof(BmpFileHeader));
    Layout layout;
    // The 16-bit unsigned sides can never be negative here, but a zero side is refused later by
    // ReadLayout.
    layout.width = header.width;
    layout.height = header.height;
    layout.bitCount = header.bitCount;
    // This header has no compression field, so only these uncompressed depths are taken.
    if (layout.bitCount != 1 && layout.bitCount != 4 && layout.bitCount != 8 &&
        layout.bitCount != 24)
        Invalid();
    layout.paletteOffset = sizeof(BmpFileHeader) + kBmpCoreHeaderSize;
    layout.paletteEntrySize = 3;
    if (layout.bitCount <= 8)
        layout.paletteDeclared = std::size_t{1} << layout.bitCount;
    return layout;
}

// The channel masks of a picture with bit fields: inside the longer headers, else right after
// the 40-byte one (and then the palette, unused at these depths, comes after them).
BmpChannelMasks ReadMasks(const std::uint8_t* data, std::size_t size, Layout& layout,
                          std::uint32_t headerSize) {
    // Byte 54, right after the 40-byte header; the longer headers begin with the same 40 bytes, so
    // their masks also start here.
    constexpr std::size_t kMasksInHeader = sizeof(BmpFileHeader) + kBmpInfoHeaderSize;
    BmpChannelMasks masks{};
    if (headerSize == kBmpInfoHeaderSize) {
        std::size_t length = layout.compression == kBmpAlphaBitFields ? 16 : 12;
        // Cannot wrap: ReadLayout has already checked that the 40-byte header fits after the
        // 14-byte file header, so size is at least 54.
        if (size - kMasksInHeader < length)
            Invalid();
        std::memcpy(&masks, data + kMasksInHeader, length);
        // Moves the palette start past the masks, so that ReadPalette and the pixel-offset check
        // in ReadLayout count them.
        layout.paletteOffset += length;
    } else {
        // Every longer header holds at least the red, green and blue masks.
        std::memcpy(&masks, data + kMasksInHeader, 12);
    }
    return masks;
}

void SetMasks(Layout& layout, const BmpChannelMasks& masks) {
    // A 16-bit pixel has no bits above 15, so any mask reaching them is refused.
    if (layout.bitCount == 16 && ((masks.red | masks.green | masks.blue) >> 16) != 0)
        Invalid();
    layout.red = Channel(masks.red);
    layout.green = Channel(masks.green);
    layout.blue = Channel(masks.blue);
}

bool CompressionFits(std::uint32_t compression, int bitCount) {
    switch (compression) {
    case kBmpRgb:
        return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
               bitCount == 24 || bitCount == 32;
    case kBmpRle8:
        return bitCount == 8;
    case kBmpRle4:
        return bitCount == 4;
    case kBmpBitFields:
    case kBmpAlphaBitFields:
        return bitCount == 16 || bitCount == 32;
    default:
        return false;
    }
}

Layout ReadInfoHeader(const std::uint8_t* data, std::size_t size, std::uint32_t headerSize) {
    auto header = ReadRecord<BmpInfoHeader>(data, size, sizeof(BmpFileHeader));
    Layout layout;
    layout.bitCount = header.bitCount;
    layout.compression = header.compression;
    if (!CompressionFits(layout.compression, layout.bitCount))
        Invalid();
    // This value cannot be negated within 32 bits, so it is refused before the sign is taken off
    // below.
    if (header.height == std::numeric_limits<std::int32_t>::min())
        Invalid();
    layout.width = header.width;
    layout.topDown = header.height < 0;
    layout.height = layout.topDown ? -header.height : header.height;
    // A compressed stream is defined for rows from the bottom only.
    if (layout.topDown && layout.compression != kBmpRgb && layout.compression != kBmpBitFields &&
        layout.compression != kBmpAlphaBitFields)
        Invalid();
    // Example: 14 + 40 = 54 for the 40-byte header; ReadMasks moves it further when the masks
    // follow that header.
    layout.paletteOffset = sizeof(BmpFileHeader) + headerSize;

    if (layout.compression == kBmpBitFields || layout.compression == kBmpAlphaBitFields) {
        SetMasks(layout, ReadMasks(data, size, layout, headerSize));
    } else if (layout.bitCount == 16) {
        // The 5-5-5 layout used when no masks are given: red 0x7C00 has shift 10 and max 31.
        SetMasks(layout, {0x7C00, 0x03E0, 0x001F, 0});
    } else if (layout.bitCount == 32) {
        // 8 bits per channel; the top byte of each pixel is ignored.
        SetMasks(layout, {0xFF0000, 0x00FF00, 0x0000FF, 0});
    }

    if (layout.bitCount <= 8) {
        std::size_t full = std::size_t{1} << layout.bitCount;
        std::size_t used = header.coloursUsed;
        // A count of 0, or one larger than the depth allows, means the full palette; an 8-bit file
        // with coloursUsed 16 announces 16 entries.
        layout.paletteDeclared = used == 0 || used > full ? full : used;
    }
    return layout;
}

Layout ReadLayout(const std::uint8_t* data, std::size_t size) {
    auto file = ReadRecord<BmpFileHeader>(data, size, 0);
    if (file.type != kBmpSignature)
        Invalid();
    // The first field of every header variant, read on its own to choose the variant.
    auto headerSize = ReadRecord<std::uint32_t>(data, size, sizeof(BmpFileHeader));
    // size is at least 18 here, since ReadRecord has just passed, so the subtraction cannot wrap.
    if (size - sizeof(BmpFileHeader) < headerSize)
        Invalid();

    Layout layout;
    switch (headerSize) {
    case kBmpCoreHeaderSize:
        layout = ReadCoreHeader(data, size);
        break;
    case kBmpInfoHeaderSize:
    case kBmpV2HeaderSize:
    case kBmpV3HeaderSize:
    case kBmpV4HeaderSize:
    case kBmpV5HeaderSize:
        layout = ReadInfoHeader(data, size, headerSize);
        break;
    default:
        // Does not return, so no unknown header size reaches the checks below.
        Invalid();
    }

    // Multiplied in 64 bits: a core header can give 65535 × 65535, which overflows an int.
    if (layout.width <= 0 || layout.height <= 0 ||
        static_cast<std::int64_t>(layout.width) * layout.height > kBmpMaxPixels)
        Invalid();
    // The pixels lie after the headers, the masks and the palette, and within the file.
    layout.pixelOffset = file.pixelOffset;
    // The upper bound keeps size - pixelOffset, used by the size checks and by DecodeRle, from
    // wrapping.
    if (layout.pixelOffset < layout.paletteOffset || layout.pixelOffset > size)
        Invalid();
    return layout;
}

// The palette's colours. Writers may store fewer entries than the headers announce; the
// entries that fit before the pixels are the palette.
std::vector<std::uint32_t> ReadPalette(const std::uint8_t* data, const Layout& layout) {
    // Example: an 8-bit file with the 40-byte header has paletteOffset 54; a pixelOffset of 1078
    // leaves 1024 / 4 = 256 entries, and one of 118 leaves only 16.
    std::size_t room = (layout.pixelOffset - layout.paletteOffset) / layout.paletteEntrySize;
    std::size_t entries = std::min(layout.paletteDeclared, room);
    std::vector<std::uint32_t> palette(entries);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::uint8_t* bgr = data + layout.paletteOffset + i * layout.paletteEntrySize;
        // Entries are stored blue, green, red; a 4-byte entry's fourth byte is skipped.
        palette[i] = std::uint32_t{bgr[2]} << 16 | std::uint32_t{bgr[1]} << 8 | bgr[0];
    }
    return palette;
}

std::uint32_t PaletteColour(const std::vector<std::uint32_t>& palette, std::size_t index) {
    // An index past the entries actually read, for example when a file stores fewer than it
    // announces, refuses the whole file.
    if (index >= palette.size())
        Invalid();
    return palette[index];
}

std::uint32_t MaskedColour(const Layout& layout, std::uint32_t value) {
    return layout.red.Extract(value) << 16 | layout.green.Extract(value) << 8 |
           layout.blue.Extract(value);
}

// The colour of pixel `column` of a stored row.
std::uint32_t StoredPixel(const std::uint8_t* row, int column, const Layout& layout,
                          const std::vector<std::uint32_t>& palette) {
    switch (layout.bitCount) {
    case 1:
        // Bit 7 is the leftmost pixel: column 9 reads byte 1, shifted right by 6.
        return PaletteColour(palette, row[column / 8] >> (7 - column % 8) & 0x01);
    case 4:
        // The high nibble holds the even column.
        return PaletteColour(palette, row[column / 2] >> (column % 2 == 0 ? 4 : 0) & 0x0F);
    case 8:
        return PaletteColour(palette, row[column]);
    case 16: {
        const std::uint8_t* p = row + 2 * column;
        return MaskedColour(layout, std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8);
    }
    case 24: {
        const std::uint8_t* p = row + 3 * column;
        // Stored blue, green, red, with no mask applied.
        return std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
    }
    // Reached only at 32 bits: the header checks allow no other depth above 24, and RLE pictures
    // never come here.
    default: {
        const std::uint8_t* p = row + 4 * column;
        return MaskedColour(layout, std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                                        std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24);
    }
    }
}

std::uint64_t Stride(const Layout& layout) {
    // Each stored row is padded to a multiple of 4 bytes. Example: width 10 at 24 bits gives 240
    // bits and (240 + 31) / 32 × 4 = 32 bytes for 30 bytes of pixels.
    return (static_cast<std::uint64_t>(layout.width) * layout.bitCount + 31) / 32 * 4;
}

// Every pixel's bytes must be in the file; the padding after the last row may be missing.
void CheckUncompressedSize(std::size_t size, const Layout& layout) {
    const std::uint64_t rowBytes =
        (static_cast<std::uint64_t>(layout.width) * layout.bitCount + 7) / 8;
    // Example: width 10, 24 bits, height 3 needs 32 × 2 + 30 = 94 bytes. Counted in 64 bits so
    // that large sides cannot overflow.
    const std::uint64_t needed = Stride(layout) * (layout.height - 1) + rowBytes;
    if (needed > size - layout.pixelOffset)
        Invalid();
}

void ReadUncompressed(const std::uint8_t* data, const Layout& layout,
                      const std::vector<std::uint32_t>& palette, BmpImage& image) {
    const std::uint64_t stride = Stride(layout);
    for (int row = 0; row < layout.height; ++row) {
        // In a bottom-up file, output row 0 is stored row height - 1.
        int stored = layout.topDown ? row : layout.height - 1 - row;
        const std::uint8_t* bytes = data + layout.pixelOffset + stored * stride;
        std::uint32_t* out = image.pixels.data() + static_cast<std::size_t>(row) * layout.width;
        for (int column = 0; column < layout.width; ++column)
            out[column] = StoredPixel(bytes, column, layout, palette);
    }
}

void MapRleIndexes(const std::vector<std::uint8_t>& indexes, const Layout& layout,
                   const std::vector<std::uint32_t>& palette, BmpImage& image) {
    for (int row = 0; row < layout.height; ++row) {
        // The decoded indexes keep the file's bottom-up order, so they are read from the last row
        // backwards.
        const std::uint8_t* in =
            indexes.data() + static_cast<std::size_t>(layout.height - 1 - row) * layout.width;
        std::uint32_t* out = image.pixels.data() + static_cast<std::size_t>(row) * layout.width;
        for (int column = 0; column < layout.width; ++column)
            out[column] = PaletteColour(palette, in[column]);
    }
}

} // namespace

BmpImage ReadBmp(const std::uint8_t* data, std::size_t size) {
    const Layout layout = ReadLayout(data, size);
    const std::vector<std::uint32_t> palette = ReadPalette(data, layout);
    // Only these two compressions give an index stream; ReadInfoHeader refuses them for top-down
    // rows, so they are always bottom-up.
    const bool rle = layout.compression == kBmpRle8 || layout.compression == kBmpRle4;
    // The file is checked for all its pixel data before the picture's memory is taken.
    std::vector<std::uint8_t> indexes;
    if (rle) {
        // Gets every byte from the pixel offset to the end of the file; it refuses a stream that
        // stops before its end mark.
        indexes = bmp::DecodeRle(data + layout.pixelOffset, size - layout.pixelOffset,
                                 layout.bitCount, layout.width, layout.height);
    } else {
        CheckUncompressedSize(size, layout);
    }

    BmpImage image;
    image.width = layout.width;
    image.height = layout.height;
    // Allocated only after the pixel data has passed its check, so a file that is too short never
    // takes width × height pixels of memory.
    image.pixels.resize(static_cast<std::size_t>(layout.width) * layout.height);
    if (rle)
        MapRleIndexes(indexes, layout, palette, image);
    else
        ReadUncompressed(data, layout, palette, image);
    return image;
}
