/*
 * Builds BMP file bytes for tests from a BmpFields description: MakeBmp writes the signature, the
 * 12-byte core or a larger Windows info header, masks, palette and pixels, then fills the pixel
 * offset and file size so that they count everything written; PadRows lays out rows for the pixel
 * field.
 */
#include "BmpBuilder.h"

namespace {

void Put16(Bytes& out, std::size_t at, std::uint32_t value) {
    out[at] = static_cast<std::uint8_t>(value);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(Bytes& out, std::size_t at, std::uint32_t value) {
    Put16(out, at, value & 0xFFFF);
    Put16(out, at + 2, value >> 16);
}

} // namespace

Bytes MakeBmp(const BmpFields& fields) {
    const bool core = fields.headerSize == 12;
    Bytes out(14 + fields.headerSize, 0);
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 14, fields.headerSize);
    if (core) {
        Put16(out, 18, static_cast<std::uint32_t>(fields.width));
        Put16(out, 20, static_cast<std::uint32_t>(fields.height));
        Put16(out, 22, 1);
        Put16(out, 24, fields.bitCount);
    } else {
        Put32(out, 18, static_cast<std::uint32_t>(fields.width));
        Put32(out, 22, static_cast<std::uint32_t>(fields.height));
        Put16(out, 26, 1);
        Put16(out, 28, fields.bitCount);
        Put32(out, 30, fields.compression);
        Put32(out, 34, static_cast<std::uint32_t>(fields.pixels.size()));
        Put32(out, 46, fields.coloursUsed);
    }
    // Headers over 40 bytes hold the masks themselves, from offset 54, as many as the header size
    // leaves room for; smaller headers get them appended after the header.
    if (fields.headerSize > 40) {
        for (std::size_t i = 0; i < fields.masks.size() && 40 + 4 * i < fields.headerSize; ++i)
            Put32(out, 54 + 4 * i, fields.masks[i]);
    } else {
        for (std::uint32_t mask : fields.masks) {
            out.resize(out.size() + 4);
            Put32(out, out.size() - 4, mask);
        }
    }
    for (std::uint32_t colour : fields.palette) {
        out.push_back(static_cast<std::uint8_t>(colour));
        out.push_back(static_cast<std::uint8_t>(colour >> 8));
        out.push_back(static_cast<std::uint8_t>(colour >> 16));
        // Palette entries take 4 bytes after a Windows header and 3 after the core one.
        if (!core)
            out.push_back(0);
    }
    // Defaults to the end of the palette; a set value lets a test place the pixels elsewhere.
    Put32(out, 10, fields.pixelOffset.value_or(static_cast<std::uint32_t>(out.size())));
    out.insert(out.end(), fields.pixels.begin(), fields.pixels.end());
    Put32(out, 2, static_cast<std::uint32_t>(out.size()));
    return out;
}

Bytes PadRows(const std::vector<Bytes>& rows) {
    Bytes out;
    for (const Bytes& row : rows) {
        out.insert(out.end(), row.begin(), row.end());
        // Each row is padded to a whole number of 4 bytes: a 5-byte row takes 8.
        out.resize((out.size() + 3) / 4 * 4, 0);
    }
    return out;
}
