// A port whose device goes away while it is open: the window goes on working, closing the port
// still returns, and the next open reports the port. The script port-vanishes runs this program
// with COM4 on a pty pair of its own and takes the pty away when the program says so.
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {
std::wstring Marker(const char* name) {
    std::wstring path = L"Z:";
    for (const char* c = std::getenv("KIT_VANISH_DIR"); c && *c; ++c)
        path += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
    return path + L"\\" + std::wstring(name, name + std::strlen(name));
}

bool WaitForFile(const std::wstring& path, DWORD timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        if (GetTickCount64() > deadline)
            return false;
        Sleep(50);
    }
    return true;
}
} // namespace

TEST(VanishingPort, WindowOutlivesTheDevice) {
    if (!std::getenv("KIT_VANISH_DIR"))
        GTEST_SKIP() << "run by the script port-vanishes";
    MessageBoxRecorder boxes;
    MainWindow window;
    window->cmbComm->SetText(L"COM4");
    Click(window->RzButton4);
    ASSERT_TRUE(window->PortOpen());
    const auto block = Pattern(65535, 8);
    window->SendBlock(block.data(), static_cast<int>(block.size()));

    CloseHandle(CreateFileW(Marker("opened").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                            nullptr));
    ASSERT_TRUE(WaitForFile(Marker("gone"), 60000));
    Sleep(500);

    // Blocks for a line that is no longer there go nowhere, and nothing is reported.
    window->SendBlock(block.data(), static_cast<int>(block.size()));
    window->SendBlock(block.data(), 3);
    Sleep(500);
    PumpMessages();
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(window->PortOpen());

    const ULONGLONG before = GetTickCount64();
    Click(window->RzButton5);
    EXPECT_LT(GetTickCount64() - before, 2 * TComm::kThreadStopWait);
    EXPECT_FALSE(window->PortOpen());
    EXPECT_TRUE(window->RzButton4->Enabled());

    Click(window->RzButton4);
    EXPECT_FALSE(window->PortOpen());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, L"Can't open COM4!");
}
