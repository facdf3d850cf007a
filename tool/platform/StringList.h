#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// A file that cannot be created or written.
class EFileError : public std::runtime_error {
  public:
    explicit EFileError(const std::string& message) : std::runtime_error(message) {}
};

// Lines of text, as bytes of the ANSI code page, in the order in which they were added.
class TStringList {
  public:
    void Add(std::string line) { FLines.push_back(std::move(line)); }
    void Clear() { FLines.clear(); }
    int Count() const { return static_cast<int>(FLines.size()); }
    const std::string& operator[](int index) const { return FLines.at(index); }
    const std::vector<std::string>& Lines() const { return FLines; }

    // Creates the file, or empties it, and writes every line followed by CR LF. Throws EFileError
    // when the file cannot be created or written; a partly written file may remain.
    void SaveToFile(const std::wstring& fileName) const;

  private:
    std::vector<std::string> FLines;
};
