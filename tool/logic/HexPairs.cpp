#include "HexPairs.h"

#include "StrToInt.h"

std::size_t HexPairCount(std::size_t textLength) {
    return (textLength + 2) / 3;
}

int ParseHexPairs(const std::string& text, std::uint8_t* buffer, std::size_t capacity) {
    // Checked first, so that a text too long is neither cut nor sent in part.
    if (HexPairCount(text.size()) > capacity) {
        throw EHexTextTooLong("The hex text holds more than " + std::to_string(capacity) +
                              " bytes");
    }
    int count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += 3) {
        std::string converted = "$";
        converted.append(text, pos, 2);
        // At most two hexadecimal digits after the prefix, so the value fits a byte.
        buffer[count++] = static_cast<std::uint8_t>(StrToInt(converted));
    }
    return count;
}
