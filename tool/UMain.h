#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Buttons.h"
#include "platform/Comm.h"
#include "platform/ComboBox.h"
#include "platform/Edits.h"
#include "platform/Form.h"
#include "platform/GroupBox.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/OpenDialog.h"
#include "platform/Separator.h"
#include "platform/StringList.h"

// Lunvik's one window: the serial port, the command buttons that send ESC/POS blocks to the
// printer, and the hex-dump log of what was sent.
class TfrmMain : public TForm {
  public:
    TfrmMain();

    // On the window itself.
    TRzGroupBox* RzGroupBox2 = nullptr; // "Printer Logo Image"
    TRzGroupBox* RzGroupBox3 = nullptr; // "Comm Setting"
    TRzGroupBox* RzGroupBox1 = nullptr; // "Seting Options", enabled only while the port is open
    TRzMaskEdit* RzMaskEdit1 = nullptr;
    TRzButton* RzButton2 = nullptr;
    TRzLabel* RzLabel1 = nullptr;
    // In "Printer Logo Image".
    TRzEdit* RzEdit1 = nullptr;
    TRzButton* RzButton1 = nullptr;
    TRzPanel* RzPanel1 = nullptr;
    TImage* imgLogo = nullptr;
    // In "Comm Setting".
    TRzLabel* RzLabel2 = nullptr;
    TRzComboBox* cmbComm = nullptr;
    TRzLabel* RzLabel3 = nullptr;
    TRzComboBox* cmbBaud = nullptr;
    TRzButton* RzButton4 = nullptr;
    TRzButton* RzButton5 = nullptr;
    TRzLabel* lbMessage = nullptr;
    TRzLabel* RzLabel4 = nullptr;
    TRzLabel* RzLabel5 = nullptr;
    TRzLabel* RzLabel6 = nullptr;
    TRzComboBox* RzComboBox3 = nullptr;
    TRzComboBox* RzComboBox4 = nullptr;
    TRzComboBox* RzComboBox5 = nullptr;
    // In "Seting Options".
    TRzBitBtn* RzBitBtn3 = nullptr;
    TRzBitBtn* RzBitBtn4 = nullptr;
    TRzBitBtn* RzBitBtn1 = nullptr;
    TRzBitBtn* RzBitBtn5 = nullptr;
    TRzButton* RzButton6 = nullptr;
    TRzSeparator* RzSeparator1 = nullptr;
    TRzButton* RzButton7 = nullptr;
    TRzBitBtn* RzBitBtn6 = nullptr;
    TRzBitBtn* RzBitBtn7 = nullptr;
    TRzBitBtn* RzBitBtn8 = nullptr;
    TRzBitBtn* RzBitBtn9 = nullptr;
    TRzLabel* RzLabel7 = nullptr;
    TRzSeparator* RzSeparator2 = nullptr;
    TRzLabel* RzLabel8 = nullptr;
    TRzEdit* RzEdit2 = nullptr;
    TRzLabel* RzLabel9 = nullptr;
    TRzComboBox* RzComboBox1 = nullptr;
    TRzComboBox* RzComboBox2 = nullptr;
    TRzLabel* RzLabel10 = nullptr;
    TRzEdit* RzEdit3 = nullptr;
    TRzLabel* RzLabel11 = nullptr;
    TRzEdit* RzEdit4 = nullptr;
    TRzButton* RzButton8 = nullptr;
    TRzBitBtn* RzBitBtn10 = nullptr;
    TRzSeparator* RzSeparator3 = nullptr;
    TRzMemo* RzMemo1 = nullptr;
    TRzEdit* RzEdit5 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TRzBitBtn* RzBitBtn2 = nullptr;
    TRzButton* RzButton3 = nullptr;
    TButton* Button3 = nullptr;
    TButton* Button4 = nullptr;
    // Not on the window: the picture-open dialog.
    std::unique_ptr<TRzOpenDialog> RzOpenDialog1;

    static constexpr std::size_t kCmdBufSize = 9862;

    // Window events.
    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormDestroy(TObject* Sender);
    void RzButton4Click(TObject* Sender); // "Open Comm"
    void RzButton5Click(TObject* Sender); // "Close Comm"

    // Fixed and raw command blocks.
    void RzBitBtn3Click(TObject* Sender); // "LINK ON"
    void RzBitBtn4Click(TObject* Sender); // "LINK OFF"
    void RzBitBtn1Click(TObject* Sender); // "LINE FEED"
    void RzBitBtn5Click(TObject* Sender); // "DRAWER"
    void RzButton6Click(TObject* Sender); // "LABEL FEED"
    void Button1Click(TObject* Sender);   // "P MODE"
    void Button2Click(TObject* Sender);   // "PRINT TEXT"
    void RzButton2Click(TObject* Sender); // "HEX SEND"
    void RzButton3Click(TObject* Sender); // "TEST", hidden
    void RzBitBtn2Click(TObject* Sender); // "LABEL", hidden

    // The logo picture: choosing it, downloading it, printing it in its four sizes.
    void RzButton1Click(TObject* Sender); // "Open"
    void RzButton7Click(TObject* Sender); // "Load Image"
    void DownloadImage();
    void RzBitBtn6Click(TObject* Sender); // "Nomal"
    void RzBitBtn7Click(TObject* Sender); // "Db Width"
    void RzBitBtn8Click(TObject* Sender); // "Db Height"
    void RzBitBtn9Click(TObject* Sender); // "Pt Quadruple"
    void PrintDownloadedImage(std::uint8_t m);

    // The barcode row.
    void RzButton8Click(TObject* Sender);    // "PRINT CODE BAR"
    void RzComboBox2Change(TObject* Sender); // the position of the human-readable characters
    void RzBitBtn10Click(TObject* Sender);   // "SET"

    // Port operations.
    void OpenComm();
    void CloseComm();
    // Hands a block to the port while it is open; the port copies it and returns at once.
    void SendBlock(const std::uint8_t* data, int count);

    // Log operations.
    void LogHexDump(const std::uint8_t* data, int count);
    void AddLogLine(const std::string& line);

    // What a test may look at.
    bool PortOpen() const { return FPortOpen; }
    const std::wstring& PortName() const { return FPortName; }
    int Baud() const { return FBaud; }
    TComm* Comm() const { return FComm.get(); }
    const TStringList* Log() const { return FLog.get(); }
    const std::uint8_t* CmdBuf() const { return FCmdBuf.data(); }

  private:
    void CreateComponents();
    void CreateLogoImageGroup();
    void CreateCommSettingGroup();
    void CreateSetingOptionsGroup();
    void BindEvents();

    std::unique_ptr<TComm> FComm;
    std::wstring FPortName;
    std::int32_t FBaud = 0;
    bool FPortOpen = false;
    std::array<std::uint8_t, kCmdBufSize> FCmdBuf{};
    std::unique_ptr<TStringList> FLog;
};

extern TfrmMain* frmMain;
