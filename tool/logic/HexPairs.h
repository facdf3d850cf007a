#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

// A hex text that yields more bytes than the buffer holds; refused before any byte is stored.
class EHexTextTooLong : public std::runtime_error {
  public:
    explicit EHexTextTooLong(const std::string& message) : std::runtime_error(message) {}
};

// Number of bytes a hex text of this many characters yields: one for every pair and the character
// after it, a last single character included.
std::size_t HexPairCount(std::size_t textLength);

// Reads the hex text typed for raw sending: two characters a byte, each pair followed by one
// skipped separator, whatever it is; a last lone character is read as a single digit. Each pair
// goes through the integer conversion as "$" + pair. Stores the bytes from buffer[0] and returns
// their number. A refused pair throws EConvertError with the bytes before it already stored; a
// text yielding more than `capacity` bytes throws EHexTextTooLong before anything is stored.
int ParseHexPairs(const std::string& text, std::uint8_t* buffer, std::size_t capacity);
