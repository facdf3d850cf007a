// Lunvik.exe itself, started as a user starts it, and driven through its window from outside.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

#include "SerialPeer.h"

namespace {
constexpr DWORD kPatience = 60000; // a first start under emulation can be slow

std::wstring WindowsPath(const char* unixPath) {
    std::wstring path = L"Z:";
    for (const char* c = unixPath; *c; ++c)
        path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
    return path;
}

// Asked of the window itself: GetWindowText gives only the caption of another process's window.
std::wstring TextOf(HWND window) {
    wchar_t text[512] = L"";
    SendMessageW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[128] = L"";
    GetClassNameW(window, name, 128);
    return name;
}

std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> children;
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM found) WINAPI -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    return children;
}

HWND ChildWith(HWND parent, const wchar_t* className, const wchar_t* text) {
    for (HWND child : Children(parent))
        if (ClassOf(child) == className && TextOf(child) == text)
            return child;
    return nullptr;
}

// The first top-level window of the process with this class and caption, waited for.
HWND WaitForWindow(DWORD process, const wchar_t* className, const wchar_t* caption) {
    const ULONGLONG deadline = GetTickCount64() + kPatience;
    while (GetTickCount64() < deadline) {
        for (HWND window = FindWindowExW(nullptr, nullptr, className, caption); window;
             window = FindWindowExW(nullptr, window, className, caption)) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == process && IsWindowVisible(window))
                return window;
        }
        Sleep(50);
    }
    return nullptr;
}

bool WaitUntil(const std::function<bool()>& condition) {
    const ULONGLONG deadline = GetTickCount64() + kPatience;
    while (GetTickCount64() < deadline) {
        if (condition())
            return true;
        Sleep(50);
    }
    return false;
}

// The child of this class whose top left corner lies at `x`, `y` of the parent's client area.
HWND ChildAt(HWND parent, const wchar_t* className, int x, int y) {
    for (HWND child : Children(parent)) {
        RECT place;
        GetWindowRect(child, &place);
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&place), 2);
        if (ClassOf(child) == className && place.left == x && place.top == y)
            return child;
    }
    return nullptr;
}

std::string FileText(const std::wstring& path) {
    std::string text;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return text;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        text.append(buffer, got);
    CloseHandle(file);
    return text;
}

class Program : public testing::Test {
  protected:
    void SetUp() override {
        CreateDirectoryW(folder.c_str(), nullptr);
        DeleteFileW(log.c_str());
        RemoveDirectoryW(log.c_str());
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring command = L"\"" + WindowsPath(LUNVIK_EXE) + L"\"";
        ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   folder.c_str(), &startup, &process));
        window = WaitForWindow(process.dwProcessId, L"LunvikForm", L"Lunvik");
        ASSERT_NE(window, nullptr) << "no window captioned Lunvik";
        openComm = ChildWith(window, L"Button", L"Open Comm");
        closeComm = ChildWith(window, L"Button", L"Close Comm");
        ASSERT_NE(openComm, nullptr);
        ASSERT_NE(closeComm, nullptr);
        for (HWND child : Children(window))
            if (ClassOf(child) == L"ComboBox" && TextOf(child) == L"COM1")
                portList = child;
        ASSERT_NE(portList, nullptr);
    }

    void TearDown() override {
        if (process.hProcess) {
            if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT)
                TerminateProcess(process.hProcess, 1);
            CloseHandle(process.hProcess);
            CloseHandle(process.hThread);
        }
    }

    // Closes the window as the user does and waits for the program to end; its exit code.
    DWORD CloseAndWait() {
        PostMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(WaitForSingleObject(process.hProcess, kPatience), WAIT_OBJECT_0);
        DWORD code = 1;
        GetExitCodeProcess(process.hProcess, &code);
        return code;
    }

    std::wstring folder = WindowsPath(KIT_TEST_FOLDER);
    std::wstring log = folder + L"\\debug.log"; // in the folder the program was started in
    PROCESS_INFORMATION process{};
    HWND window = nullptr;
    HWND openComm = nullptr;
    HWND closeComm = nullptr;
    HWND portList = nullptr;
};
} // namespace

TEST_F(Program, ShowsItsWindowAndEndsWhenItIsClosed) {
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 727);
    EXPECT_EQ(client.bottom, 499);
    EXPECT_TRUE(IsWindowEnabled(openComm));
    EXPECT_FALSE(IsWindowEnabled(closeComm));
    EXPECT_EQ(CloseAndWait(), 0u);

    // Nothing was sent, so the record of this run is empty.
    WIN32_FILE_ATTRIBUTE_DATA file{};
    ASSERT_TRUE(GetFileAttributesExW(log.c_str(), GetFileExInfoStandard, &file));
    EXPECT_EQ(file.nFileSizeLow, 0u);
}

TEST_F(Program, LogThatCannotBeSavedKeepsTheWindowUntilItCanBe) {
    // A folder in the place of the file stands for a place where the file cannot be written.
    ASSERT_TRUE(CreateDirectoryW(log.c_str(), nullptr));
    PostMessageW(window, WM_CLOSE, 0, 0);
    // The default error box, captioned with the program's title.
    HWND box = WaitForWindow(process.dwProcessId, L"#32770", L"Lunvik");
    ASSERT_NE(box, nullptr) << "no error box captioned Lunvik";
    HWND ok = ChildWith(box, L"Button", L"OK");
    ASSERT_NE(ok, nullptr);
    PostMessageW(ok, BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 1000), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_TRUE(IsWindowVisible(window));

    RemoveDirectoryW(log.c_str());
    EXPECT_EQ(CloseAndWait(), 0u);
    EXPECT_NE(GetFileAttributesW(log.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(Program, PortThatCannotBeOpenedIsReportedInAWarningBox) {
    SendMessageW(portList, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"COM3"));
    PostMessageW(openComm, BM_CLICK, 0, 0);
    HWND box = WaitForWindow(process.dwProcessId, L"#32770", L"Warning");
    ASSERT_NE(box, nullptr) << "no box captioned Warning";
    EXPECT_NE(ChildWith(box, L"Static", L"Can't open COM3!"), nullptr);
    int buttons = 0, icons = 0;
    for (HWND child : Children(box)) {
        if (ClassOf(child) == L"Button")
            ++buttons;
        // The box keeps its icon control; without an icon it holds none.
        if (ClassOf(child) == L"Static" &&
            (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
            SendMessageW(child, STM_GETICON, 0, 0) != 0)
            ++icons;
    }
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(icons, 0);
    HWND ok = ChildWith(box, L"Button", L"OK");
    ASSERT_NE(ok, nullptr);
    PostMessageW(ok, BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    EXPECT_TRUE(IsWindowEnabled(openComm));
    EXPECT_FALSE(IsWindowEnabled(closeComm));
    EXPECT_EQ(CloseAndWait(), 0u);
}

TEST_F(Program, ClosingTheWindowWithThePortOpenEndsTheProgram) {
    PostMessageW(openComm, BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(closeComm) != FALSE; }));
    EXPECT_FALSE(IsWindowEnabled(openComm));
    EXPECT_EQ(CloseAndWait(), 0u);
}

TEST_F(Program, SentBlocksReachThePrinterAndTheirHexDumpTheLog) {
    SerialPeer printer;
    ASSERT_TRUE(printer.IsOpen()) << "COM2 of the session cannot be opened";
    PostMessageW(openComm, BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(closeComm) != FALSE; }));

    HWND linkOn = ChildWith(window, L"Button", L"LINK ON");
    ASSERT_NE(linkOn, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(linkOn) != FALSE; }));
    PostMessageW(linkOn, BM_CLICK, 0, 0);

    // The field for raw bytes lies below the groups, beside its button.
    HWND hexField = ChildAt(window, L"Edit", 8, 442);
    HWND hexSend = ChildWith(window, L"Button", L"HEX SEND");
    ASSERT_NE(hexField, nullptr);
    ASSERT_NE(hexSend, nullptr);
    SendMessageW(hexField, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"1B 40 0A"));
    PostMessageW(hexSend, BM_CLICK, 0, 0);

    // Read before closing: closing the port throws away what it has not yet put on the line.
    const std::vector<std::uint8_t> expected = {0x1B, 0x3D, 0x01, 0x1B, 0x40, 0x0A};
    std::vector<std::uint8_t> received = printer.Read(expected.size(), kPatience);
    EXPECT_EQ(CloseAndWait(), 0u);
    // Nothing more may follow once the program has ended.
    for (std::uint8_t extra : printer.Read(1, 1000))
        received.push_back(extra);
    EXPECT_EQ(received, expected);

    // One line a block, laid out by hand: the bytes at columns 5 and on, ";" at column 63, then
    // the bytes as text with control characters as spaces; CR LF after each line.
    const std::string linkOnLine =
        "    1B 3D 01" + std::string(50, ' ') + "; =" + std::string(14, ' ');
    const std::string hexSendLine =
        "    1B 40 0A" + std::string(50, ' ') + "; @" + std::string(14, ' ');
    ASSERT_EQ(linkOnLine.size(), 79u);
    ASSERT_EQ(hexSendLine.size(), 79u);
    EXPECT_EQ(FileText(log), linkOnLine + "\r\n" + hexSendLine + "\r\n");
}
