// The command buttons: fixed ESC/POS blocks, the print-mode byte, memo text and raw hexadecimal
// bytes. Each does nothing while the port is closed.
#include <algorithm>
#include <initializer_list>

#include "HexPairs.h"
#include "StrToInt.h"
#include "UMain.h"
#include "platform/AnsiText.h"

namespace {
constexpr std::uint8_t ESC = 0x1B;
constexpr std::uint8_t LF = 0x0A;

// The cash-drawer pulse: pin 2 of the drawer connector (m = 0), 200 ms on (t1 = 100, fixed by
// the command), 500 ms off (t2 = 250). Written every time, so that the pulse never depends on
// what an earlier command left in the buffer.
constexpr std::uint8_t kDrawerPin = 0x00;
constexpr std::uint8_t kDrawerOnTime = 0x64;
constexpr std::uint8_t kDrawerOffTime = 0xFA;

// Fixed blocks that live in an array of the handler's own, not in the shared buffer.
using OwnBlock = std::array<std::uint8_t, 256>;
OwnBlock Block(std::initializer_list<std::uint8_t> bytes) {
    OwnBlock block{};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}
} // namespace

void TfrmMain::RzBitBtn3Click(TObject*) {
    if (!FPortOpen)
        return;
    FCmdBuf[0] = ESC; // ESC = 1: select the printer
    FCmdBuf[1] = '=';
    FCmdBuf[2] = 0x01;
    SendBlock(FCmdBuf.data(), 3);
    LogHexDump(FCmdBuf.data(), 3);
}

void TfrmMain::RzBitBtn4Click(TObject*) {
    if (!FPortOpen)
        return;
    FCmdBuf[0] = ESC; // ESC = 0: deselect the printer
    FCmdBuf[1] = '=';
    FCmdBuf[2] = 0x00;
    SendBlock(FCmdBuf.data(), 3);
    LogHexDump(FCmdBuf.data(), 3);
}

void TfrmMain::RzBitBtn1Click(TObject*) {
    if (!FPortOpen)
        return;
    const OwnBlock block = Block({LF});
    SendBlock(block.data(), 1);
    LogHexDump(block.data(), 1);
}

void TfrmMain::RzBitBtn5Click(TObject*) {
    if (!FPortOpen)
        return;
    FCmdBuf[0] = ESC; // ESC p m t1 t2: generate a pulse
    FCmdBuf[1] = 'p';
    FCmdBuf[2] = kDrawerPin;
    FCmdBuf[3] = kDrawerOnTime;
    FCmdBuf[4] = kDrawerOffTime;
    SendBlock(FCmdBuf.data(), 5);
    LogHexDump(FCmdBuf.data(), 2); // only ESC p goes into the log
}

void TfrmMain::RzButton6Click(TObject*) {
    if (!FPortOpen)
        return;
    FCmdBuf[0] = 0xFF; // the printer's own label feed byte, not form feed
    SendBlock(FCmdBuf.data(), 1);
    LogHexDump(FCmdBuf.data(), 1);
}

void TfrmMain::Button1Click(TObject*) {
    if (!FPortOpen)
        return;
    // The field holds hexadecimal digits; refused before anything is written into the buffer.
    std::string hex = "$";
    hex += ToAnsi(RzEdit5->Text());
    const int mode = StrToInt(hex);
    FCmdBuf[0] = ESC; // ESC ! n: select the print mode
    FCmdBuf[1] = '!';
    FCmdBuf[2] = static_cast<std::uint8_t>(mode & 0xFF);
    SendBlock(FCmdBuf.data(), 3);
    LogHexDump(FCmdBuf.data(), 3);
}

void TfrmMain::Button2Click(TObject*) {
    if (!FPortOpen)
        return;
    std::string text = ToAnsi(RzMemo1->Text());
    if (text.empty())
        return;
    text += static_cast<char>(LF);
    // Not logged. A text too long for one write goes out in several, in order (SendBlock).
    SendBlock(reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<int>(text.size()));
}

void TfrmMain::RzButton2Click(TObject*) {
    if (!FPortOpen)
        return;
    const std::string text = ToAnsi(RzMaskEdit1->Text());
    if (text.empty())
        return;
    // A refused pair, or a text longer than the buffer holds, ends the command before anything
    // is sent.
    const int count = ParseHexPairs(text, FCmdBuf.data(), FCmdBuf.size());
    SendBlock(FCmdBuf.data(), count);
    LogHexDump(FCmdBuf.data(), count);
}

void TfrmMain::RzButton3Click(TObject*) {
    if (FPortOpen) {
        // Select, character table 0, feed 120 dots, deselect.
        const OwnBlock block =
            Block({ESC, '=', 0x01, ESC, 't', 0x00, ESC, 'J', 0x78, ESC, '=', 0x00});
        SendBlock(block.data(), 12);
        LogHexDump(block.data(), 12);
    }
    for (std::uint8_t m = 0; m <= 3; ++m)
        PrintDownloadedImage(m);
}

void TfrmMain::RzBitBtn2Click(TObject*) {
    if (!FPortOpen)
        return;
    static const char kLabel[] = "asdfasdfsadfsaf";
    SendBlock(reinterpret_cast<const std::uint8_t*>(kLabel), 15);
}
