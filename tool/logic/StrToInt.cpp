#include "StrToInt.h"

#include <cstdint>

namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

[[noreturn]] void Refuse(const std::string& text) {
    throw EConvertError("'" + text + "' is not a valid integer value");
}

// Reads the digits from `pos` to the end of `text` in the given base; refuses an empty digit run,
// any other character and a magnitude above `limit`.
std::uint32_t ReadMagnitude(const std::string& text, std::size_t pos, int base,
                            std::uint64_t limit) {
    if (pos == text.size())
        Refuse(text);
    std::uint64_t value = 0;
    for (; pos < text.size(); ++pos) {
        int digit = HexDigitValue(text[pos]);
        if (digit < 0 || digit >= base)
            Refuse(text);
        value = value * base + digit;
        if (value > limit)
            Refuse(text);
    }
    return static_cast<std::uint32_t>(value);
}

} // namespace

int StrToInt(const std::string& text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    bool hex = false;
    if (pos < text.size() && (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X')) {
        hex = true;
        pos += 1;
    } else if (pos + 1 < text.size() && text[pos] == '0' &&
               (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        hex = true;
        pos += 2;
    }

    std::uint32_t magnitude;
    if (hex) {
        magnitude = ReadMagnitude(text, pos, 16, 0xFFFFFFFFu);
    } else {
        // One more than INT32_MAX is allowed only as the magnitude of the most negative value.
        magnitude = ReadMagnitude(text, pos, 10, negative ? 0x80000000u : 0x7FFFFFFFu);
    }
    // Unsigned negation gives the 32-bit pattern for every magnitude, including 80000000.
    std::uint32_t pattern = negative ? 0u - magnitude : magnitude;
    return static_cast<int>(pattern);
}
