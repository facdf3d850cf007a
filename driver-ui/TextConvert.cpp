#include "TextConvert.h"

WCHAR* AnsiToWide(WCHAR* destination, const CHAR* source) {
    // Every byte yields at most one wide character, so n wide characters hold the result.
    const int count = lstrlenA(source) + 1;
    MultiByteToWideChar(CP_ACP, 0, source, count, destination, count);
    return destination;
}

CHAR* WideToAnsi(CHAR* destination, const WCHAR* source) {
    const int count = lstrlenW(source) + 1;
    WideCharToMultiByte(CP_ACP, 0, source, count, destination, count, NULL, NULL);
    return destination;
}
