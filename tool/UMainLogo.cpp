// The logo path: choosing a BMP picture, downloading it to the printer as a bit image, and
// printing the downloaded image in one of four sizes.
#include "BitImage.h"
#include "UMain.h"

namespace {
constexpr std::uint8_t GS = 0x1D;
} // namespace

void TfrmMain::RzButton1Click(TObject*) {
    if (!RzOpenDialog1->Execute(Handle()))
        return;
    RzEdit1->SetText(RzOpenDialog1->FileName());
    imgLogo->LoadFromFile(RzOpenDialog1->FileName());
}

void TfrmMain::RzButton7Click(TObject*) {
    if (FPortOpen)
        DownloadImage();
}

void TfrmMain::DownloadImage() {
    if (imgLogo->PictureWidth() <= 0) {
        lbMessage->SetCaption(L"Please open a image file!");
        return;
    }
    const TImage& picture = *imgLogo;
    const int count = BuildDownloadedBitImage(
        picture.PictureWidth(), picture.PictureHeight(),
        [&picture](int column, int row) { return picture.PixelColour(column, row); },
        FCmdBuf.data(), FCmdBuf.size());
    SendBlock(FCmdBuf.data(), count);
    LogHexDump(FCmdBuf.data(), count);
    lbMessage->SetCaption(L"Load Image Success!");
}

void TfrmMain::PrintDownloadedImage(std::uint8_t m) {
    if (!FPortOpen)
        return;
    FCmdBuf[0] = GS; // GS / m: print the downloaded bit image
    FCmdBuf[1] = '/';
    FCmdBuf[2] = m;
    SendBlock(FCmdBuf.data(), 3);
    LogHexDump(FCmdBuf.data(), 3);
}

void TfrmMain::RzBitBtn6Click(TObject*) {
    if (FPortOpen)
        PrintDownloadedImage(0); // normal
}

void TfrmMain::RzBitBtn7Click(TObject*) {
    if (FPortOpen)
        PrintDownloadedImage(1); // double width
}

void TfrmMain::RzBitBtn8Click(TObject*) {
    if (FPortOpen)
        PrintDownloadedImage(2); // double height
}

void TfrmMain::RzBitBtn9Click(TObject*) {
    if (FPortOpen)
        PrintDownloadedImage(3); // quadruple
}
