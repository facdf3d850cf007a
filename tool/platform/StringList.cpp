/*
 * Writes a string list to a file through the Win32 file API and turns any failure into an
 * EFileError that carries the system's text for the error. FileHandle closes the handle when
 * SaveToFile leaves, also when it leaves by a throw.
 */
#include "StringList.h"

#include <algorithm>

#include <windows.h>

#include "AnsiText.h"

namespace {
class FileHandle {
  public:
    explicit FileHandle(HANDLE handle) : FHandle(handle) {}
    ~FileHandle() {
        if (FHandle != INVALID_HANDLE_VALUE)
            CloseHandle(FHandle);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE Get() const { return FHandle; }

  private:
    HANDLE FHandle;
};

std::string SystemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = length ? std::wstring(text, length) : L"";
    LocalFree(text);
    // Trailing line breaks, spaces and the closing period are cut, so the text ends on its last
    // word after the caller's ". ".
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                                message.back() == L'.' || message.back() == L' '))
        message.pop_back();
    return ToAnsi(message);
}
} // namespace

void TStringList::SaveToFile(const std::wstring& fileName) const {
    FileHandle file(CreateFileW(fileName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE)
        throw EFileError("Cannot create file \"" + ToAnsi(fileName) + "\". " +
                         SystemMessage(GetLastError()));
    // An empty list gives empty text, so the loop below is skipped and the file is left created
    // and empty.
    std::string text;
    for (const auto& line : FLines) {
        text += line;
        text += "\r\n";
    }
    std::size_t done = 0;
    while (done < text.size()) {
        DWORD written = 0;
        // Each call writes at most 1 MiB, which keeps the count within a DWORD; 2.5 MiB of text
        // goes out as 1, 1 and 0.5 MiB.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 1 << 20));
        // A write that reports no bytes counts as a failure, so the loop cannot spin; a short
        // write just moves done forward.
        if (!WriteFile(file.Get(), text.data() + done, chunk, &written, nullptr) || written == 0)
            throw EFileError("Error writing file \"" + ToAnsi(fileName) + "\". " +
                             SystemMessage(GetLastError()));
        done += written;
    }
}
