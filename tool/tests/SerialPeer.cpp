/*
 * Opens one end of the virtual line for the tests to read and write. The constructor opens the
 * named port with no sharing and sets it to 9600 baud, 8 data bits, no parity, one stop bit,
 * binary, with no flow control and DTR and RTS held off. It then drains and purges the port, so a
 * test starts with an empty line. Read and ReadUntilQuiet poll with 5 ms pauses, because reads
 * never wait for data. If the open fails, the handle stays invalid and IsOpen reports false.
 */
#include "SerialPeer.h"

#include <algorithm>

SerialPeer::SerialPeer(const wchar_t* name) {
    FHandle =
        CreateFileW(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // On failure the rest of the set-up is skipped and the handle stays INVALID_HANDLE_VALUE, so
    // the destructor leaves it alone.
    if (FHandle == INVALID_HANDLE_VALUE)
        return;
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    GetCommState(FHandle, &dcb);
    dcb.BaudRate = 9600;
    dcb.ByteSize = 8;
    dcb.Parity = NOPARITY;
    dcb.StopBits = ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fOutX = dcb.fInX = FALSE;
    dcb.fOutxCtsFlow = dcb.fOutxDsrFlow = FALSE;
    dcb.fDtrControl = DTR_CONTROL_DISABLE;
    dcb.fRtsControl = RTS_CONTROL_DISABLE;
    SetCommState(FHandle, &dcb);
    // Reads return at once with what has come.
    COMMTIMEOUTS timeouts{MAXDWORD, 0, 0, 0, 0};
    SetCommTimeouts(FHandle, &timeouts);
    // Whatever an earlier test left on the line is not this test's.
    ReadUntilQuiet(200);
    PurgeComm(FHandle, PURGE_RXCLEAR | PURGE_TXCLEAR);
}

SerialPeer::~SerialPeer() {
    if (IsOpen())
        CloseHandle(FHandle);
}

std::vector<std::uint8_t> SerialPeer::Read(std::size_t count, DWORD timeoutMs) {
    std::vector<std::uint8_t> bytes;
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    std::uint8_t buffer[4096];
    // May return fewer than `count` bytes once the deadline passes. `wanted` is capped at what is
    // still missing, so no more than `count` bytes are ever read. For example, with a count of
    // 10000 the reads ask for 4096, 4096, then 1808.
    while (bytes.size() < count && GetTickCount64() < deadline) {
        DWORD got = 0;
        const DWORD wanted =
            static_cast<DWORD>(std::min<std::size_t>(sizeof buffer, count - bytes.size()));
        if (!ReadFile(FHandle, buffer, wanted, &got, nullptr) || got == 0) {
            Sleep(5);
            continue;
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
}

std::vector<std::uint8_t> SerialPeer::ReadUntilQuiet(DWORD quietMs) {
    std::vector<std::uint8_t> bytes;
    ULONGLONG lastByte = GetTickCount64();
    std::uint8_t buffer[4096];
    // Each batch that arrives restarts the quiet window, so this returns no sooner than `quietMs`
    // after the last byte. It keeps reading as long as bytes come closer together than that.
    while (GetTickCount64() - lastByte < quietMs) {
        DWORD got = 0;
        if (!ReadFile(FHandle, buffer, sizeof buffer, &got, nullptr) || got == 0) {
            Sleep(5);
            continue;
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
        lastByte = GetTickCount64();
    }
    return bytes;
}

void SerialPeer::Write(const std::vector<std::uint8_t>& bytes) {
    DWORD written = 0;
    WriteFile(FHandle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}
