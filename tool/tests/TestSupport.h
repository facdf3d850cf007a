#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

#include "SerialPeer.h"
#include "UMain.h"

// A message box that the program showed, as the user would have seen it.
struct ShownBox {
    HWND owner;
    std::wstring text;
    std::wstring caption;
    UINT style;
};

// Answers every message box with OK while it lives, and keeps what each one showed.
class MessageBoxRecorder {
  public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    const std::vector<ShownBox>& Boxes() const { return FBoxes; }
    void Clear() { FBoxes.clear(); }

  private:
    std::vector<ShownBox> FBoxes;
};

// The state of every component of a window as the user sees it.
struct ComponentState {
    std::wstring name;
    bool enabled;
    bool visible;
    std::wstring text;
    bool operator==(const ComponentState&) const = default;
};
std::vector<ComponentState> Snapshot(const TWinControl& window);

// As the user's click on the button.
void Click(const TControl* button);
// Handles the messages waiting for this thread's windows.
void PumpMessages();

// Pseudo-random bytes from `seed`, so that a lost, doubled or moved byte shows.
std::vector<std::uint8_t> Pattern(std::size_t count, unsigned seed);

// Lunvik's window, created and shown as the program does, and destroyed at the end of the test.
struct MainWindow {
    MainWindow();
    TfrmMain* operator->() const { return form.get(); }
    FormPtr<TfrmMain> form;
};

// A folder of the test's own in the build folder, made empty; its Windows path.
std::wstring EmptyTestFolder(const std::wstring& name);
std::vector<std::uint8_t> FileBytes(const std::wstring& path);

// Makes a folder the current directory for the life of the object.
class CurrentDirectory {
  public:
    explicit CurrentDirectory(const std::wstring& folder);
    ~CurrentDirectory();

  private:
    std::wstring FPrevious;
};

// Lunvik's window with COM1 as its port, the far end of the line at COM2, and the boxes answered.
class OnTheLine : public testing::Test {
  protected:
    void Open(const wchar_t* port = L"COM1", const wchar_t* baud = L"9600");
    void Close() { Click(window->RzButton5); }
    void Send(const std::vector<std::uint8_t>& block) {
        window->SendBlock(block.data(), static_cast<int>(block.size()));
    }

    MessageBoxRecorder boxes;
    SerialPeer peer;
    MainWindow window;
};

// The same with the port open from the start, and the ways to press a command and see its effect.
class OnTheOpenLine : public OnTheLine {
  protected:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr DWORD kArrival = 20000; // generous: the line runs under emulation

    void SetUp() override;
    TControl* Component(const wchar_t* name) const { return window->FindComponent(name); }
    // Clicks the button and reads what it sent.
    Bytes Press(const wchar_t* name, std::size_t expected);
    std::vector<std::string> LogLines() const { return window->Log()->Lines(); }
    static std::vector<std::string> DumpOf(const Bytes& bytes);
    void ExpectNothingMoreSent();
};
