/*
 * Converts between wide text and ANSI code-page bytes with two calls each: the first measures the
 * result, the second fills a buffer of exactly that size.
 */
#include "AnsiText.h"

#include <windows.h>

std::string ToAnsi(std::wstring_view text) {
    // Empty text returns early, since a length of zero makes the measuring call fail.
    if (text.empty())
        return {};
    const int wide = static_cast<int>(text.size());
    const int size =
        WideCharToMultiByte(CP_ACP, 0, text.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string result(size, '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), wide, result.data(), size, nullptr, nullptr);
    return result;
}

std::wstring FromAnsi(std::string_view text) {
    if (text.empty())
        return {};
    const int bytes = static_cast<int>(text.size());
    const int size = MultiByteToWideChar(CP_ACP, 0, text.data(), bytes, nullptr, 0);
    std::wstring result(size, L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), bytes, result.data(), size);
    return result;
}
