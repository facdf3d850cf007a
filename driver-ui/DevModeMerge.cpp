// Copying one DEVMODEW into another whose public and private parts may have other sizes.
#include "ApplyCallback.h"

namespace {

const BYTE* Bytes(const DEVMODEW* devMode) {
    return reinterpret_cast<const BYTE*>(devMode);
}
BYTE* Bytes(DEVMODEW* devMode) {
    return reinterpret_cast<BYTE*>(devMode);
}

WORD Smaller(WORD a, WORD b) {
    return a < b ? a : b;
}

} // namespace

BOOL MergeDevMode(const DEVMODEW* source, const DEVMODEW* templ, DEVMODEW* dest) {
    if (templ == NULL) {
        CopyMemory(dest, source, source->dmSize + source->dmDriverExtra);
        return TRUE;
    }
    dest->dmSize = Smaller(templ->dmSize, source->dmSize);
    // The driver version goes with the private part whose size is used.
    if (templ->dmDriverExtra < source->dmDriverExtra) {
        dest->dmDriverExtra = templ->dmDriverExtra;
        dest->dmDriverVersion = templ->dmDriverVersion;
    } else {
        dest->dmDriverExtra = source->dmDriverExtra;
        dest->dmDriverVersion = source->dmDriverVersion;
    }
    return CopyDevModeParts(source, dest) > 0;
}

DWORD CopyDevModeParts(const DEVMODEW* source, DEVMODEW* dest) {
    const WORD driverVersion = dest->dmDriverVersion;
    const WORD publicSize = dest->dmSize;
    const WORD privateSize = dest->dmDriverExtra;

    const WORD publicBytes = Smaller(publicSize, source->dmSize);
    CopyMemory(dest, source, publicBytes);
    // The destination keeps its own driver version and sizes whatever the source's header says.
    dest->dmSpecVersion = DM_SPECVERSION;
    dest->dmDriverVersion = driverVersion;
    dest->dmSize = publicSize;
    dest->dmDriverExtra = privateSize;

    const WORD privateBytes = Smaller(privateSize, source->dmDriverExtra);
    CopyMemory(Bytes(dest) + publicSize, Bytes(source) + source->dmSize, privateBytes);
    return publicBytes + privateBytes;
}
