#include "ComboValue.h"

#include <gtest/gtest.h>

namespace {

const std::vector<std::string> kPositionItems{"Select Positioin", "Not printed",
                                              "Above the barcode", "Below the barcode",
                                              "Both above and below"};
const std::vector<std::string> kPositionValues{"0", "0", "1", "2", "3"};

struct Case {
    const char* text;
    std::vector<std::string> items;
    std::vector<std::string> values;
    const char* value;
};

class ComboValue : public testing::TestWithParam<Case> {};

TEST_P(ComboValue, FollowsTheValueRule) {
    EXPECT_EQ(ComboBoxValue(GetParam().text, GetParam().items, GetParam().values),
              GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ComboValue,
    testing::Values(
        Case{"", kPositionItems, kPositionValues, ""},
        Case{"Select Positioin", kPositionItems, kPositionValues, "0"},
        Case{"Both above and below", kPositionItems, kPositionValues, "3"},
        Case{"below THE barcode", kPositionItems, kPositionValues, "2"}, // case ignored
        Case{"Below the barcode ", kPositionItems, kPositionValues, "Below the barcode "},
        Case{"73", kPositionItems, kPositionValues, "73"}, // no item: the text itself
        Case{"Below", kPositionItems, kPositionValues, "Below"},
        // The first equal item decides, even when a later one has a value.
        Case{"a", {"A", "a"}, {"", "9"}, "a"}, Case{"b", {"A", "B", "b"}, {"1", "2", "3"}, "2"},
        // An item without a value entry, or with an empty one, gives the text.
        Case{"Third", {"First", "Second", "Third"}, {"1", "2"}, "Third"},
        Case{"Second", {"First", "Second"}, {"1", ""}, "Second"}, Case{"x", {}, {}, "x"}));

} // namespace
