// The barcode row: printing a barcode, the position of its human-readable characters, and its
// height and module width. Each does nothing while the port is closed.
#include <algorithm>
#include <stdexcept>

#include "StrToInt.h"
#include "UMain.h"
#include "platform/AnsiText.h"

namespace {
constexpr std::uint8_t GS = 0x1D;
constexpr std::uint8_t LF = 0x0A;

// GS k m, the data, then NUL.
constexpr std::size_t kBarcodeFraming = 4;

std::uint8_t LowByte(int value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}
} // namespace

void TfrmMain::RzButton8Click(TObject*) {
    if (!FPortOpen)
        return;
    const std::string data = ToAnsi(RzEdit2->Text());
    if (data.empty())
        return;
    FCmdBuf[0] = GS; // GS k m d1 ... dk NUL: print a barcode, data ended by NUL
    FCmdBuf[1] = 'k';
    FCmdBuf[2] = LowByte(StrToInt(RzComboBox1->Value()));
    // Refused whole rather than cut: a barcode missing part of its data would still print.
    if (data.size() > FCmdBuf.size() - kBarcodeFraming)
        throw std::length_error("The bar code data holds more than " +
                                std::to_string(FCmdBuf.size() - kBarcodeFraming) + " bytes");
    std::copy(data.begin(), data.end(), FCmdBuf.begin() + 3);
    FCmdBuf[3 + data.size()] = 0x00;
    const int count = static_cast<int>(data.size() + kBarcodeFraming);
    SendBlock(FCmdBuf.data(), count);
    LogHexDump(FCmdBuf.data(), count);
    const std::uint8_t lineFeed = LF; // prints the barcode's line; not logged
    SendBlock(&lineFeed, 1);
}

void TfrmMain::RzComboBox2Change(TObject*) {
    if (!FPortOpen)
        return;
    FCmdBuf[0] = GS; // GS H n: where the human-readable characters go
    FCmdBuf[1] = 'H';
    FCmdBuf[2] = LowByte(StrToInt(RzComboBox2->Value()));
    SendBlock(FCmdBuf.data(), 3);
    LogHexDump(FCmdBuf.data(), 3);
}

void TfrmMain::RzBitBtn10Click(TObject*) {
    const std::string width = ToAnsi(RzEdit3->Text());
    const std::string height = ToAnsi(RzEdit4->Text());
    if (width.empty() || height.empty() || !FPortOpen)
        return;
    FCmdBuf[0] = GS; // GS h n: barcode height in dots
    FCmdBuf[1] = 'h';
    FCmdBuf[2] = LowByte(StrToInt(height));
    SendBlock(FCmdBuf.data(), 3);
    LogHexDump(FCmdBuf.data(), 3);
    FCmdBuf[0] = GS; // GS w n: module width; not logged
    FCmdBuf[1] = 'w';
    FCmdBuf[2] = LowByte(StrToInt(width));
    SendBlock(FCmdBuf.data(), 3);
}
