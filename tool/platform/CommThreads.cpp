// The reader and writer threads of an open serial port. Both use overlapped I/O and wait on the
// port's stop event beside their I/O, so that a close never waits for the line.
#include <memory>

#include "CommLine.h"

namespace {
using LineRef = std::shared_ptr<TComm::Line>;

// A pause before a failed read is tried again, so that a broken line is not spun on.
constexpr DWORD kReadRetryPause = 100;

LineRef Take(void* parameter) {
    std::unique_ptr<LineRef> held(static_cast<LineRef*>(parameter));
    return *held;
}

OVERLAPPED Fresh(HANDLE event) {
    OVERLAPPED overlapped{};
    overlapped.hEvent = event;
    return overlapped;
}

enum class Result { Done, Failed, Stopped };

// Waits until an operation begun by ReadFile or WriteFile (`started` is what it returned) ends,
// or the port is closing; then the operation is cancelled and waited for, so that its buffer is
// no longer in use.
Result Await(TComm::Line& line, OVERLAPPED& io, BOOL started, DWORD& transferred) {
    if (!started && GetLastError() != ERROR_IO_PENDING)
        return Result::Failed;
    HANDLE waits[] = {line.Stop, io.hEvent};
    if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) == WAIT_OBJECT_0) {
        CancelIo(line.Device);
        GetOverlappedResult(line.Device, &io, &transferred, TRUE);
        return Result::Stopped;
    }
    return GetOverlappedResult(line.Device, &io, &transferred, FALSE) ? Result::Done
                                                                      : Result::Failed;
}

// Writes one block in full; false when the port is closing. After an error on the line the rest
// of this block is given up, and the next block is tried as usual.
bool WriteBlock(TComm::Line& line, HANDLE event, const std::vector<std::uint8_t>& block) {
    std::size_t done = 0;
    while (done < block.size()) {
        OVERLAPPED io = Fresh(event);
        DWORD written = 0;
        const BOOL started = WriteFile(line.Device, block.data() + done,
                                       static_cast<DWORD>(block.size() - done), nullptr, &io);
        switch (Await(line, io, started, written)) {
        case Result::Stopped:
            return false;
        case Result::Failed:
            return true;
        case Result::Done:
            if (written == 0)
                return true;
            done += written;
            break;
        }
    }
    return true;
}
} // namespace

DWORD WINAPI CommWriterThread(void* parameter) {
    const LineRef line = Take(parameter);
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE waits[] = {line->Stop, line->Queued};
    while (WaitForMultipleObjects(2, waits, FALSE, INFINITE) == WAIT_OBJECT_0 + 1) {
        if (!WriteBlock(*line, event, line->TakeBlock()))
            break;
    }
    CloseHandle(event);
    return 0;
}

DWORD WINAPI CommReaderThread(void* parameter) {
    const LineRef line = Take(parameter);
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::vector<std::uint8_t> received(TComm::kQueueSize);
    for (;;) {
        OVERLAPPED io = Fresh(event);
        DWORD count = 0;
        const BOOL started = ReadFile(line->Device, received.data(),
                                      static_cast<DWORD>(received.size()), nullptr, &io);
        const Result result = Await(*line, io, started, count);
        if (result == Result::Stopped)
            break;
        // Nothing the printer sends is used: the bytes are dropped here.
        if (result == Result::Failed || count == 0) {
            DWORD errors = 0;
            ClearCommError(line->Device, &errors, nullptr);
            if (WaitForSingleObject(line->Stop, kReadRetryPause) == WAIT_OBJECT_0)
                break;
        }
    }
    CloseHandle(event);
    return 0;
}
