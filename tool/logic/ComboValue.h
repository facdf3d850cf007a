#pragma once

#include <string>
#include <vector>

// The value of an editable drop-down list with item values, found from its current text: the
// empty text gives the empty value; otherwise the first item equal to the text, letter case
// ignored, gives its value when it has a non-empty one; in every other case the text itself.
std::string ComboBoxValue(const std::string& text, const std::vector<std::string>& items,
                          const std::vector<std::string>& values);
