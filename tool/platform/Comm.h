#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include <windows.h>

// A serial port that cannot be opened.
class ECommsError : public std::runtime_error {
  public:
    explicit ECommsError(const std::string& message) : std::runtime_error(message) {}
};

enum class TByteSize { _5, _6, _7, _8 };
enum class TParity { None, Odd, Even, Mark, Space };
enum class TStopBits { _1, _1_5, _2 };
enum class TDtrControl { DtrEnable, DtrDisable, DtrHandshake };
enum class TRtsControl { RtsEnable, RtsDisable, RtsHandshake, RtsTransmissionAvailable };

// A serial port with a reader thread, whose received bytes are dropped, and a writer thread that
// writes queued copies of the blocks handed to WriteData, in order, each in full. The settings
// take effect at the next OpenPort.
class TComm {
  public:
    TComm() = default;
    ~TComm();
    TComm(const TComm&) = delete;
    TComm& operator=(const TComm&) = delete;

    std::wstring CommName = L"COM1"; // handed to the system unchanged
    int BaudRate = 9600;
    TByteSize ByteSize = TByteSize::_8;
    TParity Parity = TParity::None;
    TStopBits StopBits = TStopBits::_1;
    bool ParityCheck = false;
    bool Outx_CtsFlow = false;
    bool Outx_DsrFlow = false;
    bool DsrSensitivity = false;
    TDtrControl DtrControl = TDtrControl::DtrEnable;
    TRtsControl RtsControl = TRtsControl::RtsEnable;
    bool Outx_XonXoffFlow = true;
    bool Inx_XonXoffFlow = true;
    bool TxContinueOnXoff = true;
    WORD XonLimit = 500;
    WORD XoffLimit = 500;
    char XonChar = 0x11;
    char XoffChar = 0x13;
    bool ReplaceWhenParityError = false;
    bool IgnoreNullChar = false;
    DWORD ReadIntervalTimeout = 100; // milliseconds
    DWORD ReadTotalTimeoutMultiplier = 0;
    DWORD ReadTotalTimeoutConstant = 0;
    DWORD WriteTotalTimeoutMultiplier = 0;
    DWORD WriteTotalTimeoutConstant = 0;

    static constexpr DWORD kQueueSize = 4096;       // input and output queue of the device
    static constexpr DWORD kThreadStopWait = 10000; // milliseconds for each thread at close

    // Opens CommName exclusively, checks that it is a character device, sets its queues (emptied),
    // time-outs and line settings, and starts the reader and writer threads. Any failure throws
    // ECommsError and leaves the device closed.
    void OpenPort();
    // Stops both threads, discards what is still queued in either direction and closes the
    // device. Nothing on a port that is not open.
    void ClosePort();
    bool Opened() const { return FLine != nullptr; }

    // Copies the block and queues the copy to the writer thread; returns at once. False, and
    // nothing sent, with the port closed or a count of 0.
    bool WriteData(const void* data, std::uint16_t count);

    struct Line;

  private:
    DCB LineSettings(DCB dcb) const;
    COMMTIMEOUTS Timeouts() const;

    std::shared_ptr<Line> FLine;
};
