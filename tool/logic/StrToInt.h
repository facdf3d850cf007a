#pragma once

#include <stdexcept>
#include <string>

// The integer conversion that the tool's numeric fields go through. Its error carries the message
// that the default error box shows to the user.
class EConvertError : public std::runtime_error {
  public:
    explicit EConvertError(const std::string& message) : std::runtime_error(message) {}
};

// Converts text of the form: optional leading blanks, optional sign, then either decimal digits
// or a hexadecimal prefix ("$", "x", "X", "0x", "0X") followed by hexadecimal digits; nothing may
// follow. A decimal value must lie in the signed 32-bit range; a hexadecimal one may go up to
// FFFFFFFF and is taken as its 32-bit pattern. Any other text, the empty one included, throws
// EConvertError("'<text>' is not a valid integer value").
int StrToInt(const std::string& text);
