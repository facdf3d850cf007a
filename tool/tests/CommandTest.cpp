// The command buttons through the window: what each one sends on the line and logs.
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {
using Bytes = std::vector<std::uint8_t>;
using CommandTest = OnTheOpenLine;

// One button whose press sends a fixed block: sent is what comes over the line, and logged is what
// the log dumps, which may be fewer bytes or none.
struct FixedCommand {
    const wchar_t* button;
    Bytes sent;
    Bytes logged;
};

// The drawer's log holds only its first two bytes, and the RzBitBtn2 text block logs nothing at
// all.
const FixedCommand kFixedCommands[] = {
    {L"RzBitBtn3", {0x1B, 0x3D, 0x01}, {0x1B, 0x3D, 0x01}},       // LINK ON
    {L"RzBitBtn4", {0x1B, 0x3D, 0x00}, {0x1B, 0x3D, 0x00}},       // LINK OFF
    {L"RzBitBtn1", {0x0A}, {0x0A}},                               // LINE FEED
    {L"RzBitBtn5", {0x1B, 0x70, 0x00, 0x64, 0xFA}, {0x1B, 0x70}}, // DRAWER
    {L"RzButton6", {0xFF}, {0xFF}},                               // LABEL FEED
    {L"Button1", {0x1B, 0x21, 0x03}, {0x1B, 0x21, 0x03}},         // P MODE, preset 03
    {L"RzBitBtn6", {0x1D, 0x2F, 0x00}, {0x1D, 0x2F, 0x00}},       // Nomal
    {L"RzBitBtn7", {0x1D, 0x2F, 0x01}, {0x1D, 0x2F, 0x01}},       // Db Width
    {L"RzBitBtn8", {0x1D, 0x2F, 0x02}, {0x1D, 0x2F, 0x02}},       // Db Height
    {L"RzBitBtn9", {0x1D, 0x2F, 0x03}, {0x1D, 0x2F, 0x03}},       // Pt Quadruple
    {L"RzBitBtn2", {'a', 's', 'd', 'f', 'a', 's', 'd', 'f', 's', 'a', 'd', 'f', 's', 'a', 'f'}, {}},
};
} // namespace

TEST_F(CommandTest, FixedBlocksAreSentAndLogged) {
    for (const FixedCommand& command : kFixedCommands) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(command.button)));
        // The whole log is compared, so a press that adds a second dump, or none where one is due,
        // fails.
        const auto logBefore = LogLines();
        EXPECT_EQ(Press(command.button, command.sent.size()), command.sent);
        auto expectedLog = logBefore;
        for (const auto& line : DumpOf(command.logged))
            expectedLog.push_back(line);
        EXPECT_EQ(LogLines(), expectedLog);
    }
    // Each press reads only its own block's length, so extra bytes from any press would show up
    // here.
    ExpectNothingMoreSent();
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(CommandTest, LogLineOfLinkOn) {
    Press(L"RzBitBtn3", 3);
    const std::string line =
        std::string(4, ' ') + "1B 3D 01" + std::string(50, ' ') + ";" + " =" + std::string(14, ' ');
    EXPECT_EQ(LogLines(), std::vector<std::string>{line});
}

TEST_F(CommandTest, DrawerSendsItsOwnPinAndOffTimeWhateverWasInTheBuffer) {
    window->RzMaskEdit1->SetText(L"11 22 33 44 55");
    // Hex-sending five other bytes first leaves them in the shared buffer; DRAWER must still send
    // its own pin and off time.
    Press(L"RzButton2", 5);
    EXPECT_EQ(Press(L"RzBitBtn5", 5), (Bytes{0x1B, 0x70, 0x00, 0x64, 0xFA}));
}

TEST_F(CommandTest, TestButtonSendsItsFiveBlocks) {
    const Bytes expected = {0x1B, 0x3D, 0x01, 0x1B, 0x74, 0x00, 0x1B, 0x4A, 0x78, 0x1B, 0x3D, 0x00,
                            0x1D, 0x2F, 0x00, 0x1D, 0x2F, 0x01, 0x1D, 0x2F, 0x02, 0x1D, 0x2F, 0x03};
    EXPECT_EQ(Press(L"RzButton3", expected.size()), expected);
    // The first four blocks (12 bytes) appear as one dump, and the four 1D 2F blocks each appear
    // as a dump of its own.
    std::vector<std::string> log = DumpOf(Bytes(expected.begin(), expected.begin() + 12));
    for (std::uint8_t m = 0; m <= 3; ++m)
        log.push_back(DumpOf({0x1D, 0x2F, m})[0]);
    EXPECT_EQ(LogLines(), log);
}

TEST_F(CommandTest, PrintModeByteFromItsHexField) {
    struct Case {
        const wchar_t* text;
        std::uint8_t mode;
    };
    // Only the low byte of the hex value is kept: "1FF" gives FF and "100" gives 00; lower case is
    // read too.
    for (const Case c :
         {Case{L"03", 0x03}, Case{L"1FF", 0xFF}, Case{L"100", 0x00}, Case{L"ff", 0xFF}}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        window->RzEdit5->SetText(c.text);
        EXPECT_EQ(Press(L"Button1", 3), (Bytes{0x1B, 0x21, c.mode}));
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(CommandTest, RefusedTextShowsTheConversionErrorAndSendsNothing) {
    struct Case {
        const wchar_t* button;
        const wchar_t* field;
        const wchar_t* text;
        const wchar_t* message;
    };
    // The messages show the text converted with a "$" before it. An empty field becomes '$', and
    // the mask edit is read two characters at a time, so " 1B" fails on " 1" and "1 2" fails on "1
    // ".
    const Case cases[] = {
        {L"Button1", L"RzEdit5", L"", L"'$' is not a valid integer value."},
        {L"Button1", L"RzEdit5", L"0x03", L"'$0x03' is not a valid integer value."},
        {L"Button1", L"RzEdit5", L" 3", L"'$ 3' is not a valid integer value."},
        {L"RzButton2", L"RzMaskEdit1", L" 1B", L"'$ 1' is not a valid integer value."},
        {L"RzButton2", L"RzMaskEdit1", L"1 2", L"'$1 ' is not a valid integer value."},
        {L"RzButton2", L"RzMaskEdit1", L"1B GG 40", L"'$GG' is not a valid integer value."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.button) + L" " + c.text));
        window->FindComponent(c.field)->SetText(c.text);
        boxes.Clear();
        Click(Component(c.button));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, c.message);
        EXPECT_EQ(boxes.Boxes()[0].style, static_cast<UINT>(MB_OK | MB_ICONSTOP));
        ExpectNothingMoreSent();
        // Nothing is logged even when a pair before the refused one converted, because the refusal
        // comes before any send or log.
        EXPECT_TRUE(LogLines().empty());
    }
    // The pair before the refused one stays in the buffer.
    EXPECT_EQ(window->CmdBuf()[0], 0x1B);
}

TEST_F(CommandTest, HexSendReadsPairsAndSkipsTheCharacterAfterEach) {
    struct Case {
        const wchar_t* text;
        Bytes sent;
    };
    // Pairs start at every third character. "FFFF" reads FF at 0–1, skips index 2, then reads the
    // lone F at 3 as 0F; a single "A" is 0A, and "1B " yields only 1B.
    const Case cases[] = {
        {L"1B 40", {0x1B, 0x40}}, {L"FF FF FF", {0xFF, 0xFF, 0xFF}},
        {L"ff", {0xFF}},          {L"FFFF", {0xFF, 0x0F}},
        {L"1b,40", {0x1B, 0x40}}, {L"A", {0x0A}},
        {L"1B 4", {0x1B, 0x04}},  {L"1B ", {0x1B}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        window->RzMaskEdit1->SetText(c.text);
        const auto logBefore = LogLines().size();
        EXPECT_EQ(Press(L"RzButton2", c.sent.size()), c.sent);
        // Each of these sends adds exactly one log line, the dump of the bytes sent.
        EXPECT_EQ(LogLines().size(), logBefore + 1);
        EXPECT_EQ(LogLines().back(), DumpOf(c.sent)[0]);
    }
    ExpectNothingMoreSent();
}

TEST_F(CommandTest, HexSendOfTheWholeBufferAndNoMore) {
    std::wstring fits;
    // kCmdBufSize pairs fill the buffer exactly; the one extra pair added below is refused whole.
    for (std::size_t i = 0; i < TfrmMain::kCmdBufSize; ++i)
        fits += L"A5 ";
    window->RzMaskEdit1->SetText(fits);
    EXPECT_EQ(Press(L"RzButton2", TfrmMain::kCmdBufSize), Bytes(TfrmMain::kCmdBufSize, 0xA5));

    window->RzMaskEdit1->SetText(fits + L"5A");
    boxes.Clear();
    Click(window->RzButton2);
    ASSERT_EQ(boxes.Boxes().size(), 1u); // refused whole, before anything is stored or sent
    ExpectNothingMoreSent();
    // The refused text left the buffer as the previous send filled it.
    EXPECT_EQ(window->CmdBuf()[0], 0xA5);
}

TEST_F(CommandTest, PrintTextSendsTheMemoAndALineFeedUnlogged) {
    struct Case {
        const wchar_t* text;
        Bytes sent;
    };
    // The memo's CR LF goes out unchanged, and one LF is added after the text.
    for (const Case& c : {Case{L"ABC", {0x41, 0x42, 0x43, 0x0A}},
                          Case{L"A\r\nB", {0x41, 0x0D, 0x0A, 0x42, 0x0A}}}) {
        window->RzMemo1->SetText(c.text);
        EXPECT_EQ(Press(L"Button2", c.sent.size()), c.sent);
    }
    // An empty memo sends nothing, not even the line feed.
    window->RzMemo1->SetText(L"");
    Click(window->Button2);
    ExpectNothingMoreSent();
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(CommandTest, PrintTextLongerThanOneWriteGoesOutWhole) {
    // Short lines: the memo wraps one long line slowly.
    std::wstring text;
    const Bytes pattern = Pattern(65536, 9);
    // Characters 58 and 59 of every 60 are CR LF, so each line holds 58 letters, all ASCII, and
    // the expected bytes are the characters narrowed one to one.
    for (std::size_t i = 0; i < pattern.size(); ++i)
        text += i % 60 == 58   ? L'\r'
                : i % 60 == 59 ? L'\n'
                               : static_cast<wchar_t>(L'a' + pattern[i] % 26);
    window->RzMemo1->SetText(text);
    // Confirms the memo took all 65536 characters unchanged before the send is tested.
    ASSERT_EQ(window->RzMemo1->Text(), text);
    Bytes expected(text.begin(), text.end());
    expected.push_back(0x0A);
    EXPECT_EQ(Press(L"Button2", expected.size()), expected);
}

TEST_F(CommandTest, WithThePortClosedNoCommandSendsLogsOrShowsAnything) {
    Close();
    window->RzMaskEdit1->SetText(L"zz");
    window->RzEdit5->SetText(L"zz");
    window->RzMemo1->SetText(L"text");
    window->RzComboBox1->SetText(L"");
    window->RzEdit2->SetText(L"ABC");
    window->RzEdit4->SetText(L"high");
    // Call the handlers themselves: the group's buttons cannot be clicked while it is disabled.
    window->RzButton2Click(nullptr);
    window->RzBitBtn3Click(nullptr);
    window->RzBitBtn4Click(nullptr);
    window->RzBitBtn1Click(nullptr);
    window->RzBitBtn5Click(nullptr);
    window->RzButton6Click(nullptr);
    window->Button1Click(nullptr);
    window->Button2Click(nullptr);
    window->RzButton3Click(nullptr);
    window->RzBitBtn2Click(nullptr);
    window->RzBitBtn6Click(nullptr);
    window->RzBitBtn9Click(nullptr);
    window->RzButton7Click(nullptr);
    window->RzButton8Click(nullptr);
    window->RzComboBox2Change(nullptr);
    window->RzBitBtn10Click(nullptr);
    Click(window->RzButton2); // HEX SEND stays enabled while the port is closed
    ExpectNothingMoreSent();
    EXPECT_TRUE(boxes.Boxes().empty());
    // The message label stays empty, so no handler reported the closed port there.
    EXPECT_EQ(window->lbMessage->Caption(), L"");
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(CommandTest, ClosingTheWindowSavesTheLogToDebugLog) {
    const std::wstring folder = EmptyTestFolder(L"log-save");
    // debug.log is written to the current directory, which is the test folder for this scope.
    CurrentDirectory inFolder(folder);
    Press(L"RzBitBtn3", 3);
    window->RzMaskEdit1->SetText(L"41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50 FF");
    Press(L"RzButton2", 17);
    std::string expected;
    for (const auto& line : LogLines())
        expected += line + "\r\n";
    SendMessageW(window->Handle(), WM_CLOSE, 0, 0);
    const Bytes saved = FileBytes(folder + L"\\debug.log");
    // LINK ON takes one line and the 17 bytes take two, each 81 bytes with CR LF.
    EXPECT_EQ(saved.size(), 3u * 81u);
    EXPECT_EQ(std::string(saved.begin(), saved.end()), expected);
    // Saving also empties the log.
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(CommandTest, LogThatCannotBeSavedKeepsTheWindowOpen) {
    const std::wstring folder = EmptyTestFolder(L"log-blocked");
    CurrentDirectory inFolder(folder);
    // A folder in the place of the file stands for a place where the file cannot be written.
    CreateDirectoryW((folder + L"\\debug.log").c_str(), nullptr);
    Press(L"RzBitBtn3", 3);
    SendMessageW(window->Handle(), WM_CLOSE, 0, 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Boxes()[0].text.find(L"debug.log"), std::wstring::npos);
    EXPECT_EQ(boxes.Boxes()[0].style, static_cast<UINT>(MB_OK | MB_ICONSTOP));
    EXPECT_TRUE(IsWindowVisible(window->Handle()));
    // The failed save keeps the log's one line for the next try.
    EXPECT_EQ(LogLines().size(), 1u);

    RemoveDirectoryW((folder + L"\\debug.log").c_str());
    SendMessageW(window->Handle(), WM_CLOSE, 0, 0);
    // With the blocking folder gone, the second close writes the kept line, 81 bytes, and hides
    // the window.
    EXPECT_EQ(FileBytes(folder + L"\\debug.log").size(), 81u);
    EXPECT_FALSE(IsWindowVisible(window->Handle()));
}
