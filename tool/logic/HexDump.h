#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Length of every hex-dump line: 16 bytes in hexadecimal, then ";" and the same bytes as text.
constexpr std::size_t kHexDumpLineLength = 79;

// The hex-dump lines of a block, 16 bytes a line; a short last line is padded with spaces to the
// full layout. A count of 0 or less gives no line.
std::vector<std::string> HexDumpLines(const std::uint8_t* data, int count);

// Appends the hex-dump lines of a block to `lines`.
void AppendHexDump(const std::uint8_t* data, int count, std::vector<std::string>& lines);
