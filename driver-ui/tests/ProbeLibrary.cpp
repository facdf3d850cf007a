// A stand-in for a driver library that tells the test when it is loaded and unloaded: the
// environment variable "KavriProbe:<its file name>" becomes "attached", then "detached".
#include <windows.h>

namespace {

void Announce(HINSTANCE instance, const WCHAR* state) {
    WCHAR path[MAX_PATH] = L"";
    GetModuleFileNameW(instance, path, MAX_PATH);
    const WCHAR* name = path;
    for (const WCHAR* c = path; *c != L'\0'; ++c) {
        if (*c == L'\\' || *c == L'/') {
            name = c + 1;
        }
    }
    WCHAR variable[MAX_PATH + 16] = L"KavriProbe:";
    lstrcatW(variable, name);
    SetEnvironmentVariableW(variable, state);
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        Announce(instance, L"attached");
    } else if (reason == DLL_PROCESS_DETACH) {
        Announce(instance, L"detached");
    }
    return TRUE;
}
