#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

#include <windows.h>

#include "Comm.h"

// The open device and what its two threads share. Each thread holds a reference, so a thread
// that outlives the close still finds everything it uses; the device is closed with the last one.
struct TComm::Line {
    HANDLE Device = INVALID_HANDLE_VALUE;
    HANDLE Stop = nullptr;   // set once, at close
    HANDLE Queued = nullptr; // set while Blocks holds a block
    HANDLE Reader = nullptr;
    HANDLE Writer = nullptr;
    std::mutex Lock;
    std::deque<std::vector<std::uint8_t>> Blocks;

    Line() = default;
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;
    ~Line();

    void Queue(std::vector<std::uint8_t> block);
    std::vector<std::uint8_t> TakeBlock();
    void DiscardBlocks();
    bool Stopping() const { return WaitForSingleObject(Stop, 0) == WAIT_OBJECT_0; }
};

// The two thread procedures; each takes a heap-held std::shared_ptr<TComm::Line> and frees it.
DWORD WINAPI CommReaderThread(void* line);
DWORD WINAPI CommWriterThread(void* line);
