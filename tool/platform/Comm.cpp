/*
 * Opens and closes a serial port and hands blocks to its writer thread. OpenPort builds a shared
 * Line step by step and stores it in FLine only once every step has succeeded; each of the two
 * threads gets its own reference to that Line. WriteData copies a block into the Line's queue
 * under its lock and sets the Queued event. ClosePort sets the Stop event, waits for both threads,
 * drops what is queued and closes the device.
 */
#include "Comm.h"

#include <initializer_list>
#include <memory>

#include "AnsiText.h"
#include "CommLine.h"

namespace {
constexpr DWORD kPurgeAll = PURGE_TXABORT | PURGE_RXABORT | PURGE_TXCLEAR | PURGE_RXCLEAR;

// The error code is read first, before any other call can overwrite it.
[[noreturn]] void Fail(const std::wstring& port, const char* step) {
    const DWORD error = GetLastError();
    throw ECommsError(std::string(step) + " failed for port '" + ToAnsi(port) + "' (error " +
                      std::to_string(error) + ")");
}

HANDLE StartThread(LPTHREAD_START_ROUTINE procedure, const std::shared_ptr<TComm::Line>& line) {
    // The thread receives a heap copy of the shared pointer and frees it itself; when the thread
    // could not be created, that copy is freed here instead.
    auto* reference = new std::shared_ptr<TComm::Line>(line);
    HANDLE thread = CreateThread(nullptr, 0, procedure, reference, 0, nullptr);
    if (!thread)
        delete reference;
    return thread;
}

// Stops the line's threads; true when both ended within the wait that each is given.
bool StopThreads(TComm::Line& line) {
    SetEvent(line.Stop);
    bool stopped = true;
    // A thread that was never started is skipped. Each thread is waited for in turn, so a close
    // takes at most twice kThreadStopWait.
    for (HANDLE thread : {line.Reader, line.Writer})
        if (thread && WaitForSingleObject(thread, TComm::kThreadStopWait) != WAIT_OBJECT_0)
            stopped = false;
    return stopped;
}
} // namespace

TComm::Line::~Line() {
    // Runs with the last reference, which may belong to a thread that outlived ClosePort; Device
    // is already INVALID_HANDLE_VALUE when ClosePort closed it.
    for (HANDLE handle : {Reader, Writer, Stop, Queued})
        if (handle)
            CloseHandle(handle);
    if (Device != INVALID_HANDLE_VALUE)
        CloseHandle(Device);
}

void TComm::Line::Queue(std::vector<std::uint8_t> block) {
    std::lock_guard<std::mutex> guard(Lock);
    Blocks.push_back(std::move(block));
    SetEvent(Queued);
}

std::vector<std::uint8_t> TComm::Line::TakeBlock() {
    std::lock_guard<std::mutex> guard(Lock);
    std::vector<std::uint8_t> block;
    if (!Blocks.empty()) {
        block = std::move(Blocks.front());
        Blocks.pop_front();
    }
    // Queued stays set while blocks remain, so the writer's wait returns again for the next block.
    if (Blocks.empty())
        ResetEvent(Queued);
    return block;
}

void TComm::Line::DiscardBlocks() {
    std::lock_guard<std::mutex> guard(Lock);
    Blocks.clear();
    ResetEvent(Queued);
}

TComm::~TComm() {
    ClosePort();
}

DCB TComm::LineSettings(DCB dcb) const {
    dcb.BaudRate = static_cast<DWORD>(BaudRate);
    dcb.fBinary = TRUE;
    dcb.fParity = ParityCheck;
    dcb.fOutxCtsFlow = Outx_CtsFlow;
    dcb.fOutxDsrFlow = Outx_DsrFlow;
    dcb.fDtrControl = DtrControl == TDtrControl::DtrEnable    ? DTR_CONTROL_ENABLE
                      : DtrControl == TDtrControl::DtrDisable ? DTR_CONTROL_DISABLE
                                                              : DTR_CONTROL_HANDSHAKE;
    dcb.fDsrSensitivity = DsrSensitivity;
    dcb.fTXContinueOnXoff = TxContinueOnXoff;
    dcb.fOutX = Outx_XonXoffFlow;
    dcb.fInX = Inx_XonXoffFlow;
    dcb.fErrorChar = ReplaceWhenParityError;
    dcb.fNull = IgnoreNullChar;
    switch (RtsControl) {
    case TRtsControl::RtsEnable:
        dcb.fRtsControl = RTS_CONTROL_ENABLE;
        break;
    case TRtsControl::RtsDisable:
        dcb.fRtsControl = RTS_CONTROL_DISABLE;
        break;
    case TRtsControl::RtsHandshake:
        dcb.fRtsControl = RTS_CONTROL_HANDSHAKE;
        break;
    case TRtsControl::RtsTransmissionAvailable:
        dcb.fRtsControl = RTS_CONTROL_TOGGLE;
        break;
    }
    dcb.fAbortOnError = FALSE;
    dcb.XonLim = XonLimit;
    dcb.XoffLim = XoffLimit;
    // Example: TByteSize::_7 sits at position 3, giving 5 + 3 = 8? No: positions count from 0, so
    // _7 is 2 and gives 5 + 2 = 7 data bits.
    dcb.ByteSize = static_cast<BYTE>(5 + static_cast<int>(ByteSize));
    dcb.Parity = static_cast<BYTE>(Parity);     // NOPARITY, ODDPARITY, ... in the same order
    dcb.StopBits = static_cast<BYTE>(StopBits); // ONESTOPBIT, ONE5STOPBITS, TWOSTOPBITS
    dcb.XonChar = XonChar;
    dcb.XoffChar = XoffChar;
    return dcb;
}

// The values follow the field order of COMMTIMEOUTS.
COMMTIMEOUTS TComm::Timeouts() const {
    return {ReadIntervalTimeout, ReadTotalTimeoutMultiplier, ReadTotalTimeoutConstant,
            WriteTotalTimeoutMultiplier, WriteTotalTimeoutConstant};
}

void TComm::OpenPort() {
    if (FLine)
        throw ECommsError("port '" + ToAnsi(CommName) + "' is already open");
    // No line runs at such a rate; the device would take it and send at some other rate.
    if (BaudRate <= 0)
        throw ECommsError("baud rate " + std::to_string(BaudRate) + " is not a rate");

    // Every failure below leaves by an exception; the line's destructor then closes the device.
    auto line = std::make_shared<Line>();
    // Share mode 0 opens the port exclusively, and FILE_FLAG_OVERLAPPED lets the threads wait on
    // the Stop event beside their I/O.
    line->Device = CreateFileW(CommName.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                               OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (line->Device == INVALID_HANDLE_VALUE)
        Fail(CommName, "Opening");
    if (GetFileType(line->Device) != FILE_TYPE_CHAR) {
        SetLastError(ERROR_BAD_DEVICE);
        Fail(CommName, "Checking the device");
    }
    // Purging here drops anything left on the device from before this open.
    if (!SetupComm(line->Device, kQueueSize, kQueueSize) || !PurgeComm(line->Device, kPurgeAll))
        Fail(CommName, "Setting up the queues");
    COMMTIMEOUTS timeouts = Timeouts();
    if (!SetCommTimeouts(line->Device, &timeouts))
        Fail(CommName, "Setting the time-outs");
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(line->Device, &dcb))
        Fail(CommName, "Reading the line settings");
    dcb = LineSettings(dcb);
    // A setting that the device refuses fails the open rather than leaving the line as it was.
    if (!SetCommState(line->Device, &dcb))
        Fail(CommName, "Setting the line");

    // Both events are manual-reset. Stop stays set so that each thread sees it, and Queued is
    // reset only by TakeBlock or DiscardBlocks.
    line->Stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    line->Queued = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!line->Stop || !line->Queued)
        Fail(CommName, "Creating the events");
    line->Reader = StartThread(CommReaderThread, line);
    // The writer starts only after the reader has started. When either fails, the error code is
    // kept across StopThreads so that Fail reports the failure to start.
    line->Writer = line->Reader ? StartThread(CommWriterThread, line) : nullptr;
    if (!line->Writer) {
        const DWORD error = GetLastError();
        StopThreads(*line);
        SetLastError(error);
        Fail(CommName, "Starting the threads");
    }
    // FLine is set last, so Opened stays false for any open that threw.
    FLine = std::move(line);
}

void TComm::ClosePort() {
    if (!FLine)
        return;
    // FLine is emptied first, so Opened is false and WriteData refuses at once while the close
    // goes on.
    std::shared_ptr<Line> line = std::move(FLine);
    const bool stopped = StopThreads(*line);
    line->DiscardBlocks();
    PurgeComm(line->Device, kPurgeAll);
    // A thread that did not stop in time still holds the line, and the device closes when it
    // ends; otherwise it closes here.
    if (stopped) {
        CloseHandle(line->Device);
        line->Device = INVALID_HANDLE_VALUE;
    }
}

bool TComm::WriteData(const void* data, std::uint16_t count) {
    if (!FLine || count == 0)
        return false;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    FLine->Queue(std::vector<std::uint8_t>(bytes, bytes + count));
    return true;
}
