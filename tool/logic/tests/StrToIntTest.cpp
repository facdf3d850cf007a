#include "StrToInt.h"

#include <gtest/gtest.h>

namespace {

struct Accepted {
    const char* text;
    int value;
};

class StrToIntAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(StrToIntAccepts, GivesTheValue) {
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntAccepts,
    testing::Values(
        // Decimal, with blanks and sign in front.
        Accepted{"0", 0}, Accepted{"50", 50}, Accepted{"007", 7}, Accepted{"  3", 3},
        Accepted{"+12", 12}, Accepted{"-1", -1}, Accepted{" -300", -300}, Accepted{"-0", 0},
        Accepted{"2147483647", 2147483647}, Accepted{"-2147483648", -2147483647 - 1},
        Accepted{"0000000000002147483647", 2147483647},
        // Every hexadecimal prefix, both letter cases of the digits.
        Accepted{"$FF", 255}, Accepted{"$ff", 255}, Accepted{"$03", 3}, Accepted{"x1F", 31},
        Accepted{"X1f", 31}, Accepted{"0x10", 16}, Accepted{"0X10", 16}, Accepted{"$aBcD", 0xABCD},
        // Hexadecimal up to FFFFFFFF, taken as the 32-bit pattern; leading zeros do not count.
        Accepted{"$7FFFFFFF", 2147483647}, Accepted{"$80000000", -2147483647 - 1},
        Accepted{"$FFFFFFFF", -1}, Accepted{"$00000000FFFFFFFF", -1},
        // Blanks and a sign may stand before a hexadecimal prefix.
        Accepted{"  $1", 1}, Accepted{"-$10", -16}, Accepted{"+0x2", 2}));

class StrToIntRefuses : public testing::TestWithParam<const char*> {};

TEST_P(StrToIntRefuses, WithTheWholeTextInTheMessage) {
    const std::string text = GetParam();
    try {
        StrToInt(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const EConvertError& error) {
        EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntRefuses,
    testing::Values(
        // Nothing to convert.
        "", " ", "-", "+", "$", "x", "0x", " -$",
        // Something follows the digits, or stands between sign and digits.
        "1 ", "12a", "1.0", "1,000", "- 1", "--1", "+-1", "1-",
        // After "$" only hexadecimal digits: no blank, sign or second prefix.
        "$ 1", "$-1", "$+1", "$$1", "$0x1", "$x1", "$1 ", "$GG", "$1G", "0x$1", "x 1",
        // Decimal digits only without a prefix; no other blank than a space in front.
        "FF", "1F", "\t1", "\n1",
        // Out of range.
        "2147483648", "-2147483649", "99999999999", "$100000000", "0x123456789"));

} // namespace
