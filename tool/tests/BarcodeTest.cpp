// The barcode row through the window: what "PRINT CODE BAR", the text-position list and "SET"
// send on the line, log and show.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {
using Bytes = std::vector<std::uint8_t>;

class BarcodeTest : public OnTheOpenLine {
  protected:
    // As the user picks an item of the list.
    void Pick(TRzComboBox* box, int index) {
        SendMessageW(box->Handle(), CB_SETCURSEL, index, 0);
        SendMessageW(GetParent(box->Handle()), WM_COMMAND,
                     MAKEWPARAM(GetDlgCtrlID(box->Handle()), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(box->Handle()));
        PumpMessages();
    }
    // As the user types a character into the box's edit.
    void Type(TRzComboBox* box, wchar_t character) {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        GetComboBoxInfo(box->Handle(), &info);
        SendMessageW(info.hwndItem, WM_CHAR, character, 0);
        PumpMessages();
    }
    std::vector<std::wstring> BoxTexts() const {
        std::vector<std::wstring> texts;
        for (const ShownBox& box : boxes.Boxes())
            texts.push_back(box.text);
        return texts;
    }
    // The log lines added since the log held `from` lines are the dumps of these blocks.
    void ExpectLogged(std::size_t from, const std::vector<Bytes>& blocks) {
        std::vector<std::string> expected;
        for (const Bytes& block : blocks)
            for (const std::string& line : DumpOf(block))
                expected.push_back(line);
        const auto lines = LogLines();
        EXPECT_EQ(
            std::vector<std::string>(lines.begin() + std::min(from, lines.size()), lines.end()),
            expected);
    }
};

Bytes Joined(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST_F(BarcodeTest, PrintCodeBarSendsTheDataInTheChosenSystemThenALineFeed) {
    struct Case {
        int system; // item of the list, or -1 for the typed text
        const wchar_t* typed;
        const wchar_t* data;
        Bytes block;
    };
    const Case cases[] = {
        {4, nullptr, L"ABC", {0x1D, 0x6B, 0x04, 'A', 'B', 'C', 0x00}}, // CODE39
        {10, nullptr, L"12", {0x1D, 0x6B, 0x0A, '1', '2', 0x00}},      // MSI
        {0, nullptr, L"AB", {0x1D, 0x6B, 0x00, 'A', 'B', 0x00}},       // UPC-A: not checked
        {-1, L"73", L"1", {0x1D, 0x6B, 0x49, '1', 0x00}},              // a number, no item
        {-1, L"4,69 code39 >1 32,36,37,43,45-57,65-90", L"1", {0x1D, 0x6B, 0x04, '1', 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.data)) + " system " +
                     std::to_string(c.system));
        if (c.system >= 0)
            window->RzComboBox1->SetItemIndex(c.system);
        else
            window->RzComboBox1->SetText(c.typed);
        window->RzEdit2->SetText(c.data);
        const std::size_t logged = LogLines().size();
        EXPECT_EQ(Press(L"RzButton8", c.block.size() + 1), Joined(c.block, {0x0A}));
        ExpectLogged(logged, {c.block}); // the line feed is not logged
    }
    ExpectNothingMoreSent();
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(BarcodeTest, PrintCodeBarWithoutDataOrSystem) {
    // No data: nothing, and nothing shown.
    window->RzComboBox1->SetItemIndex(4);
    window->RzEdit2->SetText(L"");
    Click(window->RzButton8);
    EXPECT_TRUE(boxes.Boxes().empty());

    // Data but no system: the conversion of the empty text ends the command.
    window->RzComboBox1->SetItemIndex(-1);
    window->RzComboBox1->SetText(L"");
    window->RzEdit2->SetText(L"ABC");
    Click(window->RzButton8);
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"'' is not a valid integer value."});
    ExpectNothingMoreSent();
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(BarcodeTest, DataThatFillsTheBufferGoesOutWholeAndLongerIsRefused) {
    window->RzComboBox1->SetItemIndex(8);
    const std::size_t most = TfrmMain::kCmdBufSize - 4;
    window->RzEdit2->SetText(std::wstring(most, L'7'));
    const Bytes sent = Press(L"RzButton8", most + 5);
    ASSERT_EQ(sent.size(), most + 5);
    EXPECT_EQ(sent[most + 3], 0x00);
    EXPECT_EQ(sent[most + 4], 0x0A);

    const std::size_t logged = LogLines().size();
    window->RzEdit2->SetText(std::wstring(most + 1, L'7'));
    Click(window->RzButton8);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, L"The bar code data holds more than 9858 bytes.");
    ExpectNothingMoreSent();
    EXPECT_EQ(LogLines().size(), logged);
}

TEST_F(BarcodeTest, PositionListSendsItsValueAtEveryChange) {
    TRzComboBox* box = window->RzComboBox2;
    struct Case {
        int item;
        std::uint8_t n;
    };
    for (const Case c :
         {Case{0, 0x00}, Case{1, 0x00}, Case{2, 0x01}, Case{3, 0x02}, Case{4, 0x03}}) {
        SCOPED_TRACE(c.item);
        const std::size_t logged = LogLines().size();
        Pick(box, c.item);
        EXPECT_EQ(peer.Read(3, kArrival), (Bytes{0x1D, 0x48, c.n}));
        ExpectLogged(logged, {{0x1D, 0x48, c.n}});
    }

    // Typing: each character is a change. "B" completes to "Below the barcode"; a number is
    // its own value; a text that is neither shows the conversion error and sends nothing.
    box->SetText(L"");
    Type(box, L'B');
    EXPECT_EQ(peer.Read(3, kArrival), (Bytes{0x1D, 0x48, 0x02}));
    box->SetText(L"");
    Type(box, L'9');
    EXPECT_EQ(peer.Read(3, kArrival), (Bytes{0x1D, 0x48, 0x09}));
    EXPECT_TRUE(boxes.Boxes().empty());
    box->SetText(L"");
    Type(box, L'z');
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"'z' is not a valid integer value."});
    ExpectNothingMoreSent();
}

TEST_F(BarcodeTest, SetSendsTheHeightLoggedThenTheWidthNot) {
    struct Case {
        const wchar_t* width;
        const wchar_t* height;
        Bytes sent;
        std::vector<Bytes> logged;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"3", L"50", {0x1D, 0x68, 0x32, 0x1D, 0x77, 0x03}, {{0x1D, 0x68, 0x32}}, nullptr},
        {L"2", L"300", {0x1D, 0x68, 0x2C, 0x1D, 0x77, 0x02}, {{0x1D, 0x68, 0x2C}}, nullptr},
        {L"3", L"-1", {0x1D, 0x68, 0xFF, 0x1D, 0x77, 0x03}, {{0x1D, 0x68, 0xFF}}, nullptr},
        {L"3", L"$FF", {0x1D, 0x68, 0xFF, 0x1D, 0x77, 0x03}, {{0x1D, 0x68, 0xFF}}, nullptr},
        {L"", L"50", {}, {}, nullptr},
        {L"3", L"", {}, {}, nullptr},
        // The height has gone out when the width is refused.
        {L"wide",
         L"50",
         {0x1D, 0x68, 0x32},
         {{0x1D, 0x68, 0x32}},
         L"'wide' is not a valid integer value."},
        {L"3", L"high", {}, {}, L"'high' is not a valid integer value."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.width) + L" / " + c.height));
        window->RzEdit3->SetText(c.width);
        window->RzEdit4->SetText(c.height);
        boxes.Clear();
        const std::size_t logged = LogLines().size();
        EXPECT_EQ(Press(L"RzBitBtn10", c.sent.size()), c.sent);
        ExpectNothingMoreSent();
        ExpectLogged(logged, c.logged);
        EXPECT_EQ(BoxTexts(),
                  c.message ? std::vector<std::wstring>{c.message} : std::vector<std::wstring>{});
    }
}

} // namespace
