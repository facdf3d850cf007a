#include "BmpReader.h"

#include <fstream>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// The largest file taken: a picture of the most pixels at 32 bits, with room for headers,
// palette and whatever a writer puts around them. Larger files are refused unread.
constexpr std::uintmax_t kMaxFileSize = kBmpMaxPixels * 4 + 16 * 1024 * 1024;

// Text of a file name for an error message, in the code page the messages are shown in.
std::string MessageText(const std::wstring& text) {
#ifdef _WIN32
    if (text.empty())
        return {};
    int length = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr,
                                     0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                        length, nullptr, nullptr);
    return narrow;
#else
    std::string narrow;
    for (wchar_t c : text)
        narrow += c < 0x80 ? static_cast<char>(c) : '?';
    return narrow;
#endif
}

// The extension is what follows the last full stop of the name's last part, so that a name like
// ".bmp" still counts as a BMP file.
std::wstring Extension(const std::filesystem::path& fileName) {
    std::wstring name = fileName.filename().wstring();
    std::size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : name.substr(dot + 1);
}

bool IsBmpExtension(const std::wstring& extension) {
    if (extension.size() != 3)
        return false;
    const wchar_t* bmp = L"bmp";
    for (std::size_t i = 0; i < 3; ++i) {
        wchar_t c = extension[i];
        if (c >= L'A' && c <= L'Z')
            c = c - L'A' + L'a';
        if (c != bmp[i])
            return false;
    }
    return true;
}

} // namespace

BmpImage LoadBmpFile(const std::filesystem::path& fileName) {
    std::wstring extension = Extension(fileName);
    if (!IsBmpExtension(extension))
        throw EInvalidGraphic("Unknown picture file extension (." + MessageText(extension) + ")");

    auto cannotOpen = [&] {
        return EFOpenError("Cannot open file \"" + MessageText(fileName.wstring()) + "\"");
    };
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw cannotOpen();
    file.seekg(0, std::ios::end);
    std::streamoff size = file.tellg();
    if (size < 0)
        throw cannotOpen();
    if (static_cast<std::uintmax_t>(size) > kMaxFileSize)
        throw EInvalidGraphic("Bitmap image is not valid");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.seekg(0, std::ios::beg);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size))
        throw cannotOpen();
    return ReadBmp(bytes.data(), bytes.size());
}
