// Opening, closing and sending through Lunvik's window, with COM1 of the session joined to COM2
// by a pty pair: what the window sends on COM1 is read back at COM2.
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {
// Enough for the pty pair to pass a block on, however slow the machine.
constexpr DWORD kArrival = 20000;

class PortTest : public OnTheLine {
  protected:
    // Every component of the command group, the hidden ones too.
    const std::vector<std::unique_ptr<TControl>>& Group() const {
        return window->RzGroupBox1->Controls();
    }
    void ExpectOpenState() {
        EXPECT_TRUE(window->PortOpen());
        EXPECT_TRUE(window->RzGroupBox1->Enabled());
        for (const auto& control : Group()) {
            SCOPED_TRACE(testing::PrintToString(control->Name()));
            EXPECT_TRUE(control->Enabled());
        }
        EXPECT_FALSE(window->RzButton4->Enabled());
        EXPECT_TRUE(window->RzButton5->Enabled());
    }
    void ExpectClosedState() {
        EXPECT_FALSE(window->PortOpen());
        EXPECT_FALSE(window->RzGroupBox1->Enabled());
        for (const auto& control : Group()) {
            SCOPED_TRACE(testing::PrintToString(control->Name()));
            EXPECT_FALSE(control->Enabled());
        }
        EXPECT_TRUE(window->RzButton4->Enabled());
        EXPECT_FALSE(window->RzButton5->Enabled());
    }
    void ExpectHiddenStayHidden() {
        for (const wchar_t* name :
             {L"RzBitBtn2", L"RzButton3", L"Button3", L"Button4", L"RzLabel4", L"RzLabel5",
              L"RzLabel6", L"RzComboBox3", L"RzComboBox4", L"RzComboBox5"})
            EXPECT_FALSE(window->FindComponent(name)->Visible()) << testing::PrintToString(name);
    }
};

// The line speed that the device of COM1 has now, read through a second handle (the pty is not
// held exclusively under Wine).
DWORD LineSpeedOfCom1() {
    HANDLE probe =
        CreateFileW(L"COM1", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    GetCommState(probe, &dcb);
    CloseHandle(probe);
    return dcb.BaudRate;
}
} // namespace

TEST_F(PortTest, TheLineIsThere) {
    ASSERT_TRUE(peer.IsOpen());
}

TEST_F(PortTest, OpenEnablesTheCommandGroupAndSwapsThePortButtons) {
    ExpectClosedState();
    Open();
    EXPECT_TRUE(boxes.Boxes().empty());
    ExpectOpenState();
    ExpectHiddenStayHidden();
    EXPECT_EQ(window->PortName(), L"COM1");
    EXPECT_EQ(window->Baud(), 9600);
}

TEST_F(PortTest, OpenCloseOpenEnablesEverythingAgain) {
    Open();
    Close();
    ExpectClosedState();
    ExpectHiddenStayHidden();
    Open();
    ExpectOpenState();
    ExpectHiddenStayHidden();
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(PortTest, FailedOpenShowsOnlyTheWarningAndChangesNothing) {
    struct Case {
        const wchar_t* port;
        const wchar_t* baud;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"COM3", L"9600", L"Can't open COM3!"}, // a COM name with no device
        {L"COM9", L"9600", L"Can't open COM9!"}, // typed, not in the list
        {L"COM1", L"abc", L"Can't open COM1!"},  // the port named although the baud was wrong
        {L"", L"9600", L"Can't open !"},
        {L"COM1", L"", L"Can't open COM1!"},
        {L"COM1", L"0", L"Can't open COM1!"}, // no line runs at 0 or fewer bauds
        {L"COM1", L"-9600", L"Can't open COM1!"},
        {L"COM1", L"99999999999", L"Can't open COM1!"},
        {L"C:\\windows\\win.ini", L"9600", L"Can't open C:\\windows\\win.ini!"}, // not a device
        {L"NO SUCH PORT", L"9600", L"Can't open NO SUCH PORT!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.port) + L" " + c.baud));
        window->cmbComm->SetText(c.port);
        window->cmbBaud->SetText(c.baud);
        const auto before = Snapshot(*window.form);
        boxes.Clear();
        Click(window->RzButton4);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        const ShownBox& box = boxes.Boxes()[0];
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.caption, L"Warning");
        EXPECT_EQ(box.style, static_cast<UINT>(MB_OK)); // one OK button, no icon
        EXPECT_EQ(Snapshot(*window.form), before);
        EXPECT_FALSE(window->PortOpen());
        EXPECT_FALSE(window->Comm()->Opened());
        EXPECT_EQ(window->PortName(), c.port);
    }
}

TEST_F(PortTest, BaudOfAFailedConversionKeepsTheLastOne) {
    Open(L"COM1", L"19200");
    Close();
    Open(L"COM1", L"abc");
    EXPECT_EQ(window->Baud(), 19200);
    Open(L"COM3", L"4800");
    EXPECT_EQ(window->Baud(), 4800);
}

TEST_F(PortTest, TypedPortNameIsUsedUnchanged) {
    Open(L"\\\\.\\COM1");
    ASSERT_TRUE(window->PortOpen());
    EXPECT_EQ(window->Comm()->CommName, L"\\\\.\\COM1");
    Send({0x1B, 0x3D, 0x01});
    EXPECT_EQ(peer.Read(3, kArrival), (std::vector<std::uint8_t>{0x1B, 0x3D, 0x01}));
}

TEST_F(PortTest, PortAndBaudChangesTakeEffectAtTheNextOpen) {
    Open(L"COM1", L"9600");
    ASSERT_TRUE(window->PortOpen());
    EXPECT_EQ(LineSpeedOfCom1(), 9600u);
    window->cmbComm->SetText(L"COM3");
    window->cmbBaud->SetText(L"19200");
    Send({0x0A});
    EXPECT_EQ(peer.Read(1, kArrival), std::vector<std::uint8_t>{0x0A});
    EXPECT_EQ(LineSpeedOfCom1(), 9600u);

    window->cmbComm->SetText(L"COM1");
    Close();
    Open(L"COM1", L"19200");
    ASSERT_TRUE(window->PortOpen());
    EXPECT_EQ(LineSpeedOfCom1(), 19200u);
}

TEST_F(PortTest, BlocksArriveWholeAndInOrder) {
    Open();
    std::vector<std::uint8_t> everyValue(256);
    for (int i = 0; i < 256; ++i)
        everyValue[i] = static_cast<std::uint8_t>(i);
    const std::vector<std::vector<std::uint8_t>> blocks = {
        everyValue, {0x1B, 0x3D, 0x01}, Pattern(9604, 1), {0x0A}, Pattern(1000, 2), everyValue};
    std::vector<std::uint8_t> expected;
    for (const auto& block : blocks) {
        // The caller may reuse its memory at once: the port sent its own copy.
        std::vector<std::uint8_t> reused = block;
        Send(reused);
        std::fill(reused.begin(), reused.end(), 0xEE);
        expected.insert(expected.end(), block.begin(), block.end());
    }
    EXPECT_EQ(peer.Read(expected.size(), kArrival), expected);
    EXPECT_TRUE(peer.ReadUntilQuiet(300).empty());
}

TEST_F(PortTest, BlockLongerThanOneWriteGoesOutWhole) {
    Open();
    const auto block = Pattern(65535 * 2 + 7, 3);
    Send(block);
    EXPECT_EQ(peer.Read(block.size(), kArrival * 3), block);
}

TEST_F(PortTest, NothingIsSentWhileThePortIsClosed) {
    Send({0x41, 0x42});
    Open();
    Close();
    Send({0x43, 0x44});
    window->SendBlock(nullptr, 0);
    Open();
    Send({0x45});
    EXPECT_EQ(peer.Read(1, kArrival), std::vector<std::uint8_t>{0x45});
    EXPECT_TRUE(peer.ReadUntilQuiet(300).empty());
}

TEST_F(PortTest, CloseDiscardsWhatIsStillQueued) {
    Open();
    // Nobody reads at COM2, so the pty buffers fill and the writer stalls on the first block.
    std::vector<std::uint8_t> sent;
    for (unsigned seed = 10; seed < 14; ++seed) {
        const auto block = Pattern(65535, seed);
        Send(block);
        sent.insert(sent.end(), block.begin(), block.end());
    }
    Sleep(500);
    const ULONGLONG before = GetTickCount64();
    Close();
    // Each of the two threads is given at most 10 seconds to stop.
    EXPECT_LT(GetTickCount64() - before, 2 * TComm::kThreadStopWait);
    ExpectClosedState();

    const auto received = peer.ReadUntilQuiet(1000);
    EXPECT_LT(received.size(), sent.size());
    EXPECT_TRUE(std::equal(received.begin(), received.end(), sent.begin()))
        << "what came is not the start of what was sent";

    // The discarded rest does not come later either.
    Open();
    Send({0x55});
    EXPECT_EQ(peer.Read(1, kArrival), std::vector<std::uint8_t>{0x55});
    EXPECT_TRUE(peer.ReadUntilQuiet(300).empty());
}

TEST_F(PortTest, BytesFromThePrinterHaveNoEffect) {
    Open();
    const auto before = Snapshot(*window.form);
    peer.Write(Pattern(20000, 4));
    Sleep(500);
    PumpMessages();
    EXPECT_EQ(Snapshot(*window.form), before);
    EXPECT_TRUE(boxes.Boxes().empty());
    const auto block = Pattern(500, 5);
    Send(block);
    EXPECT_EQ(peer.Read(block.size(), kArrival), block);
    Close();
    ExpectClosedState();
}

TEST_F(PortTest, DestroyingTheWindowWithThePortOpenClosesIt) {
    Open();
    ASSERT_TRUE(window->PortOpen());
    Send(Pattern(65535, 6)); // still queued when the window goes
    window.form.reset();
    // The device is free again: a new window opens it and sends.
    MainWindow second;
    second->cmbComm->SetText(L"COM1");
    Click(second->RzButton4);
    ASSERT_TRUE(second->PortOpen());
    peer.ReadUntilQuiet(500);
    const std::vector<std::uint8_t> block = {0x1B, 0x3D, 0x00};
    second->SendBlock(block.data(), 3);
    EXPECT_EQ(peer.Read(3, kArrival), block);
}
