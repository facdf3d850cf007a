// Attach and detach: the driver's two resource libraries are loaded with the plug-in and freed
// with it; without either one the plug-in refuses to load.
#include <windows.h>
#include "DriverDirectory.h"
#include "ModuleGlobals.h"

namespace {

// Loads a library from the driver's "3" folder; on failure shows the start-up error box.
HMODULE LoadDriverLibrary(const WCHAR* fileName, const WCHAR* failureText) {
    WCHAR path[MAX_PATH];
    HMODULE library = BuildDriverFilePath(fileName, path) ? LoadLibraryW(path) : NULL;
    if (library == NULL) {
        MessageBoxW(NULL, failureText, L"ERROR", MB_OK);
    }
    return library;
}

BOOL Attach(HINSTANCE instance) {
    ModuleInstance = instance;
    StringLibrary = LoadDriverLibrary(L"KavriSTR.DLL", L"Don't Load kAVRISTR.DLL");
    if (StringLibrary == NULL) {
        return FALSE;
    }
    ImageLibrary = LoadDriverLibrary(L"KavriIMG.DLL", L"Don't Load KavriIMG.DLL");
    return ImageLibrary != NULL;
}

// Also runs after a refused attach, which may have loaded the string library.
void Detach() {
    if (ImageLibrary != NULL) {
        FreeLibrary(ImageLibrary);
        ImageLibrary = NULL;
    }
    if (StringLibrary != NULL) {
        FreeLibrary(StringLibrary);
        StringLibrary = NULL;
    }
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        return Attach(instance);
    case DLL_PROCESS_DETACH:
        Detach();
        return TRUE;
    default:
        return TRUE;
    }
}
