#pragma once
// The settings record's fields as text, one field a line, named as the record names them, so
// that a person can see what the page wrote.
#include <string>
#include "SettingsRecord.h"

// UTF-8 text with a heading line and an indented line per field.
std::string RecordReport(const char* heading, const UISetting& setting);

// UTF-8 of a wide text of at most `capacity` characters that need not end in a terminator.
std::string Utf8(const WCHAR* text, size_t capacity);
