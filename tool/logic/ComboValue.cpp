/*
 * Turns a drop-down's text into its item value by a case-blind search of the items, falling back
 * to the text itself whenever no match has a value.
 */
#include "ComboValue.h"

#include <algorithm>

namespace {

// Only ASCII lowercase letters are folded; every other byte must match exactly.
char FoldCase(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return FoldCase(x) == FoldCase(y); });
}

} // namespace

std::string ComboBoxValue(const std::string& text, const std::vector<std::string>& items,
                          const std::vector<std::string>& values) {
    if (text.empty())
        return text;
    auto item = std::find_if(items.begin(), items.end(), [&](const std::string& candidate) {
        return SameTextIgnoringCase(candidate, text);
    });
    if (item == items.end())
        return text;
    std::size_t index = static_cast<std::size_t>(item - items.begin());
    // A values list shorter than the items leaves the later items with no value.
    if (index < values.size() && !values[index].empty())
        return values[index];
    return text;
}
