// The window description of TfrmMain: every component with its name, kind, caption or preset,
// position, hint and enabled state.
#include "UMain.h"

namespace {
// Shown under the HEX SEND row, describing the text that RzButton2Click hands to ParseHexPairs.
const std::wstring kHexNotice = L"Notice: The hex format as ''FF FF FF ...\"";
// The carriage return alone starts the second line.
const std::wstring kImageNotice =
    L"Notice:The image format must is bmp, width and height mod 8 must equal 0, \r"
    L"           and the background is white.";

// Items of cmbComm; index 0 is selected below, so COM1 is the port shown at start.
const std::vector<std::wstring> kPorts = {L"COM1", L"COM2", L"COM3", L"COM4", L"COM5",
                                          L"COM6", L"COM7", L"COM8", L"LPT1", L"LPT2"};
// Items of cmbBaud, whose preset text is "9600".
const std::vector<std::wstring> kBauds = {L"4800",  L"9600",  L"19200",
                                          L"38400", L"57600", L"115200"};

// Only the caption is shown; RzButton8Click sends the matching entry of kBarcodeSystemValues, not
// this text, as m of GS k m. For "10,75 MSI" the byte sent is StrToInt("10") = 10.
const std::vector<std::wstring> kBarcodeSystems = {
    L"0,65 UPC-A 11,12 48-57",
    L"1,66 UPC-E 11,12 48-57",
    L"2,67 EAN13 12,13 48-57",
    L"3,68 EAN8 7,8 48-57",
    L"4,69 CODE39 >1 32,36,37,43,45-57,65-90",
    L"5,70 I25 >1 even number 48-57",
    L"6,71 CODEBAR >1 36,43,45-58,65-68",
    L"7,72 CODE93 >1 0-127",
    L"8,73 CODE128 >1 0-127",
    L"9,74 CODE11 >1 48-57",
    L"10,75 MSI",
};
// Paired with kBarcodeSystems by position, eleven entries each, so adding or reordering a system
// must change both lists alike.
const std::vector<std::wstring> kBarcodeSystemValues = {L"0", L"1", L"2", L"3", L"4", L"5",
                                                        L"6", L"7", L"8", L"9", L"10"};
// The first entry is a prompt rather than a position; it is also the item selected at start.
const std::vector<std::wstring> kTextPositions = {L"Select Positioin", L"Not printed",
                                                  L"Above the barcode", L"Below the barcode",
                                                  L"Both above and below"};
// The prompt maps to "0", like "Not printed", so choosing it makes RzComboBox2Change send GS H 0.
const std::vector<std::wstring> kTextPositionValues = {L"0", L"0", L"1", L"2", L"3"};
} // namespace

// Builds the form's controls; the three group boxes must exist before the Create*Group helpers
// run, because each helper starts from one of those members.
void TfrmMain::CreateComponents() {
    SetCaption(L"Lunvik");
    SetClientSize(727, 499);
    SetPosition(226, 137);

    // Assigned here, before the helper calls below that put children into them; calling a helper
    // first would read a group pointer that is not yet set.
    RzGroupBox2 = new TRzGroupBox(this, L"RzGroupBox2", {8, 8, 289, 225}, L"Printer Logo Image");
    RzGroupBox3 = new TRzGroupBox(this, L"RzGroupBox3", {8, 240, 289, 193}, L"Comm Setting");
    RzGroupBox1 = new TRzGroupBox(this, L"RzGroupBox1", {304, 8, 417, 425}, L"Seting Options");
    RzMaskEdit1 = new TRzMaskEdit(this, L"RzMaskEdit1", {8, 442, 593, 21}, L"");
    // Clicking it runs RzButton2Click, which parses RzMaskEdit1's text into FCmdBuf.
    RzButton2 = new TRzButton(this, L"RzButton2", {608, 440, 97, 0}, L"HEX SEND");
    RzLabel1 = new TRzLabel(this, L"RzLabel1", {8, 472, 188, 13}, kHexNotice);
    RzLabel1->SetFontColor(clBlue);

    // The order of these three calls does not matter, since each works only inside its own group.
    CreateLogoImageGroup();
    CreateCommSettingGroup();
    CreateSetingOptionsGroup();
}

void TfrmMain::CreateLogoImageGroup() {
    TRzGroupBox* group = RzGroupBox2;
    RzEdit1 = new TRzEdit(group, L"RzEdit1", {8, 16, 193, 21}, L"");
    RzButton1 = new TRzButton(group, L"RzButton1", {208, 16, 73, 0}, L"Open");
    RzPanel1 = new TRzPanel(group, L"RzPanel1", {8, 48, 273, 169});
    // A child of RzPanel1; RzButton1Click loads the chosen file into it, and DownloadImage reads
    // its pixels and refuses to build a block while its PictureWidth is 0.
    imgLogo = new TImage(RzPanel1, L"imgLogo", {2, 2, 269, 165});
    // Owned through a unique_ptr rather than parented to a control; RzButton1Click runs it, and
    // its filter offers only *.BMP files.
    RzOpenDialog1 = std::make_unique<TRzOpenDialog>(L"BMP|*.BMP");
}

void TfrmMain::CreateCommSettingGroup() {
    TRzGroupBox* group = RzGroupBox3;
    RzLabel2 = new TRzLabel(group, L"RzLabel2", {24, 24, 36, 13}, L"COMM:");
    cmbComm = new TRzComboBox(group, L"cmbComm", {72, 24, 89, 21}, kPorts, L"");
    cmbComm->SetItemIndex(0);
    RzLabel3 = new TRzLabel(group, L"RzLabel3", {24, 56, 33, 13}, L"BAUD:");
    cmbBaud = new TRzComboBox(group, L"cmbBaud", {72, 56, 89, 21}, kBauds, L"9600");
    RzButton4 = new TRzButton(group, L"RzButton4", {192, 24, 81, 0}, L"Open Comm");
    RzButton5 = new TRzButton(group, L"RzButton5", {192, 56, 81, 0}, L"Close Comm");
    // Starts disabled, so that at start Open Comm is the only port button that can be clicked.
    RzButton5->SetEnabled(false);
    // DownloadImage writes its messages here, such as "Please open a image file!" and "Load Image
    // Success!".
    lbMessage = new TRzLabel(group, L"lbMessage", {8, 112, 273, 73}, L"", TRzLabel::FixedSize);
    lbMessage->SetFontColor(clRed);

    // Line settings that the window once offered; nothing reads them and they are never shown.
    RzLabel4 = new TRzLabel(group, L"RzLabel4", {24, 88, 27, 13}, L"N/E:");
    RzLabel5 = new TRzLabel(group, L"RzLabel5", {24, 88, 31, 13}, L"BYTE:");
    RzLabel6 = new TRzLabel(group, L"RzLabel6", {24, 88, 34, 13}, L"DATA:");
    RzComboBox3 =
        new TRzComboBox(group, L"RzComboBox3", {72, 88, 89, 21}, {L"E", L"N", L"O"}, L"N");
    RzComboBox4 = new TRzComboBox(group, L"RzComboBox4", {72, 88, 89, 21}, {L"7", L"8"}, L"8");
    RzComboBox5 = new TRzComboBox(group, L"RzComboBox5", {72, 88, 89, 21}, {L"1", L"2"}, L"1");
    for (TControl* hidden : std::initializer_list<TControl*>{RzLabel4, RzLabel5, RzLabel6,
                                                             RzComboBox3, RzComboBox4, RzComboBox5})
        hidden->SetVisible(false);
}

void TfrmMain::CreateSetingOptionsGroup() {
    TRzGroupBox* group = RzGroupBox1;
    // Disabled before anything is put in it, so that nothing inside has been recorded yet.
    group->SetEnabled(false);

    RzBitBtn3 = new TRzBitBtn(group, L"RzBitBtn3", {8, 24, 73, 0}, L"LINK ON");
    RzBitBtn4 = new TRzBitBtn(group, L"RzBitBtn4", {88, 24, 73, 0}, L"LINK OFF");
    RzBitBtn1 = new TRzBitBtn(group, L"RzBitBtn1", {168, 24, 73, 0}, L"LINE FEED");
    RzBitBtn5 = new TRzBitBtn(group, L"RzBitBtn5", {248, 24, 65, 0}, L"DRAWER");
    RzButton6 = new TRzButton(group, L"RzButton6", {320, 24, 81, 0}, L"LABEL FEED");
    RzSeparator1 = new TRzSeparator(group, L"RzSeparator1", {8, 64, 401, 9});

    // Runs DownloadImage; the four buttons that follow send GS / with m = 0, 1, 2 and 3, so they
    // print whatever that download left in the printer.
    RzButton7 = new TRzButton(group, L"RzButton7", {8, 80, 73, 0}, L"Load Image");
    RzBitBtn6 = new TRzBitBtn(group, L"RzBitBtn6", {88, 80, 73, 0}, L"Nomal");
    RzBitBtn6->SetHint(L"Normal Print");
    RzBitBtn7 = new TRzBitBtn(group, L"RzBitBtn7", {168, 80, 73, 0}, L"Db Width");
    RzBitBtn7->SetHint(L"Double Width Print");
    RzBitBtn8 = new TRzBitBtn(group, L"RzBitBtn8", {248, 80, 73, 0}, L"Db Height");
    RzBitBtn8->SetHint(L"Double Height Print");
    RzBitBtn9 = new TRzBitBtn(group, L"RzBitBtn9", {328, 80, 73, 0}, L"Pt Quadruple");
    // Two lines tall (26 against 13 for the one-line labels) to fit kImageNotice.
    RzLabel7 = new TRzLabel(group, L"RzLabel7", {16, 112, 359, 26}, kImageNotice);
    RzLabel7->SetFontColor(clBlue);
    RzSeparator2 = new TRzSeparator(group, L"RzSeparator2", {8, 144, 401, 9});

    RzLabel8 = new TRzLabel(group, L"RzLabel8", {16, 163, 47, 13}, L"Bar Code:");
    RzEdit2 = new TRzEdit(group, L"RzEdit2", {72, 160, 169, 21}, L"");
    RzLabel9 = new TRzLabel(group, L"RzLabel9", {248, 163, 35, 13}, L"Format:");
    RzComboBox1 = new TRzComboBox(group, L"RzComboBox1", {288, 160, 113, 21}, kBarcodeSystems, L"");
    // Set after the captions so that Value() returns the digits that RzButton8Click converts with
    // StrToInt.
    RzComboBox1->SetValues(kBarcodeSystemValues);
    RzComboBox2 = new TRzComboBox(group, L"RzComboBox2", {16, 192, 161, 21}, kTextPositions, L"");
    RzComboBox2->SetValues(kTextPositionValues);
    // Selects the prompt entry, whose value is "0".
    RzComboBox2->SetItemIndex(0);
    RzLabel10 = new TRzLabel(group, L"RzLabel10", {184, 195, 31, 13}, L"Width:");
    // Read by RzBitBtn10Click as the module width of GS w; only the low byte of the number is
    // sent.
    RzEdit3 = new TRzEdit(group, L"RzEdit3", {224, 192, 57, 21}, L"3");
    RzEdit3->SetHint(L"n = 2,3");
    RzLabel11 = new TRzLabel(group, L"RzLabel11", {304, 195, 34, 13}, L"Height:");
    // Read as the height of GS h. A number outside the hinted range goes out as its low byte:
    // "300" is sent as 300 & 0xFF = 44, and "256" as 0.
    RzEdit4 = new TRzEdit(group, L"RzEdit4", {344, 192, 57, 21}, L"50");
    RzEdit4->SetHint(L"1 \u2264 n \u2264 255");
    RzButton8 = new TRzButton(group, L"RzButton8", {16, 224, 121, 0}, L"PRINT CODE BAR");
    RzBitBtn10 = new TRzBitBtn(group, L"RzBitBtn10", {320, 224, 81, 0}, L"SET");
    RzSeparator3 = new TRzSeparator(group, L"RzSeparator3", {8, 256, 401, 9});

    RzMemo1 = new TRzMemo(group, L"RzMemo1", {16, 272, 385, 105}, L"");
    // Button1Click puts "$" before this text, so the preset "03" is read as hexadecimal 3 and sent
    // as ESC ! 3.
    RzEdit5 = new TRzEdit(group, L"RzEdit5", {16, 385, 57, 21}, L"03");
    RzEdit5->SetHint(L"HEX FORMAT");
    Button1 = new TButton(group, L"Button1", {80, 384, 57, 25}, L"P MODE");
    // Runs Button2Click, which sends RzMemo1's text followed by LF.
    Button2 = new TButton(group, L"Button2", {296, 384, 105, 25}, L"PRINT TEXT");

    // Test buttons of the printer's maker; never shown.
    RzBitBtn2 = new TRzBitBtn(group, L"RzBitBtn2", {144, 224, 73, 0}, L"LABEL");
    // Runs RzButton3Click, which sends its fixed block and then prints the downloaded image at all
    // four sizes.
    RzButton3 = new TRzButton(group, L"RzButton3", {224, 224, 73, 0}, L"TEST");
    Button3 = new TButton(group, L"Button3", {144, 384, 65, 25}, L"E WIDTH");
    Button4 = new TButton(group, L"Button4", {216, 384, 65, 25}, L"D WIDTH");
    for (TControl* hidden :
         std::initializer_list<TControl*>{RzBitBtn2, RzButton3, Button3, Button4})
        hidden->SetVisible(false);

    // Each control in the group, hidden ones included, is also disabled one by one; enabling only
    // the group box would still leave its controls disabled.
    for (const auto& control : group->Controls())
        control->SetEnabled(false);
}
