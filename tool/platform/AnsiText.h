#pragma once

#include <string>
#include <string_view>

// The window shows wide texts; the tool's byte-level logic sees a control's text as bytes of the
// system's ANSI code page, as programs of its kind always have.
std::string ToAnsi(std::wstring_view text);
std::wstring FromAnsi(std::string_view text);
