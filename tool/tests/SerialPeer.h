#pragma once

#include <cstdint>
#include <vector>

#include <windows.h>

// The far end of the virtual line: COM2 of the test session, joined to COM1 by a pty pair.
class SerialPeer {
  public:
    explicit SerialPeer(const wchar_t* name = L"COM2");
    ~SerialPeer();
    SerialPeer(const SerialPeer&) = delete;
    SerialPeer& operator=(const SerialPeer&) = delete;

    bool IsOpen() const { return FHandle != INVALID_HANDLE_VALUE; }
    // Reads until `count` bytes have come or `timeoutMs` has passed.
    std::vector<std::uint8_t> Read(std::size_t count, DWORD timeoutMs);
    // Reads until nothing more comes for `quietMs`.
    std::vector<std::uint8_t> ReadUntilQuiet(DWORD quietMs);
    void Write(const std::vector<std::uint8_t>& bytes);

  private:
    HANDLE FHandle = INVALID_HANDLE_VALUE;
};
