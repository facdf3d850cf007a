#pragma once

// The committed fixture files, found through the folder the build passes in.

#include <cstdint>
#include <string>
#include <vector>

std::string FixturePath(const std::string& name);
std::vector<std::uint8_t> ReadFixture(const std::string& name);
