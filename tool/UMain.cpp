/*
 * Implements the main window's construction and its serial-port handling. The constructor builds
 * the controls and then binds each event to its member handler. FormCreate creates and configures
 * the port object, and the open and close buttons call OpenComm and CloseComm and switch which
 * controls are enabled. FPortOpen is the shared state: it gates SendBlock and tells FormDestroy
 * whether the port must be closed.
 */
#include "UMain.h"

#include <algorithm>

#include "StrToInt.h"
#include "platform/AnsiText.h"
#include "platform/Application.h"

TfrmMain* frmMain = nullptr;

namespace {
// The port's write takes a 16-bit count.
constexpr int kLargestWrite = 65535;
} // namespace

TfrmMain::TfrmMain() {
    CreateComponents();
    // The controls must exist before binding, because BindEvents dereferences each of them.
    BindEvents();
}

void TfrmMain::BindEvents() {
    // bind wraps a member handler in a callable that captures this. OnClose is written out
    // separately because its handler takes an extra action argument.
    auto bind = [this](void (TfrmMain::*handler)(TObject*)) {
        return [this, handler](TObject* sender) { (this->*handler)(sender); };
    };
    OnCreate = bind(&TfrmMain::FormCreate);
    OnShow = bind(&TfrmMain::FormShow);
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
    OnDestroy = bind(&TfrmMain::FormDestroy);
    RzButton4->OnClick = bind(&TfrmMain::RzButton4Click);
    RzButton5->OnClick = bind(&TfrmMain::RzButton5Click);
    RzBitBtn3->OnClick = bind(&TfrmMain::RzBitBtn3Click);
    RzBitBtn4->OnClick = bind(&TfrmMain::RzBitBtn4Click);
    RzBitBtn1->OnClick = bind(&TfrmMain::RzBitBtn1Click);
    RzBitBtn5->OnClick = bind(&TfrmMain::RzBitBtn5Click);
    RzButton6->OnClick = bind(&TfrmMain::RzButton6Click);
    RzButton1->OnClick = bind(&TfrmMain::RzButton1Click);
    RzButton7->OnClick = bind(&TfrmMain::RzButton7Click);
    RzBitBtn6->OnClick = bind(&TfrmMain::RzBitBtn6Click);
    RzBitBtn7->OnClick = bind(&TfrmMain::RzBitBtn7Click);
    RzBitBtn8->OnClick = bind(&TfrmMain::RzBitBtn8Click);
    RzBitBtn9->OnClick = bind(&TfrmMain::RzBitBtn9Click);
    Button1->OnClick = bind(&TfrmMain::Button1Click);
    Button2->OnClick = bind(&TfrmMain::Button2Click);
    RzButton2->OnClick = bind(&TfrmMain::RzButton2Click);
    RzButton3->OnClick = bind(&TfrmMain::RzButton3Click);
    RzBitBtn2->OnClick = bind(&TfrmMain::RzBitBtn2Click);
    RzButton8->OnClick = bind(&TfrmMain::RzButton8Click);
    RzComboBox2->OnChange = bind(&TfrmMain::RzComboBox2Change);
    RzBitBtn10->OnClick = bind(&TfrmMain::RzBitBtn10Click);
}

void TfrmMain::FormCreate(TObject*) {
    // The port is set up with XON/XOFF flow off in both directions, a read interval timeout of 20,
    // and DTR and RTS disabled.
    FComm = std::make_unique<TComm>();
    FComm->Inx_XonXoffFlow = false;
    FComm->Outx_XonXoffFlow = false;
    FComm->ReadIntervalTimeout = 20;
    FComm->DtrControl = TDtrControl::DtrDisable;
    FComm->RtsControl = TRtsControl::RtsDisable;
}

void TfrmMain::FormDestroy(TObject*) {
    if (FPortOpen)
        CloseComm();
    FComm.reset();
    FLog.reset();
}

void TfrmMain::RzButton4Click(TObject*) {
    OpenComm();
    // When OpenComm failed, the controls keep their previous state.
    if (!FPortOpen)
        return;
    RzGroupBox1->SetEnabled(true);
    RzButton4->SetEnabled(false);
    RzButton5->SetEnabled(true);
}

void TfrmMain::RzButton5Click(TObject*) {
    CloseComm();
    RzGroupBox1->SetEnabled(false);
    RzButton4->SetEnabled(true);
    RzButton5->SetEnabled(false);
}

void TfrmMain::OpenComm() {
    try {
        FPortName = cmbComm->Text();
        // FPortName is set before the baud is parsed, so the warning names the port even when the
        // baud text is what fails.
        FBaud = StrToInt(ToAnsi(cmbBaud->Text()));
        FComm->CommName = FPortName;
        FComm->BaudRate = FBaud;
        FComm->OpenPort();
        // The flag is set only after OpenPort returns without throwing.
        FPortOpen = true;
    } catch (const std::exception&) {
        // Whatever went wrong, the user is told which port; the error's own text is not shown.
        Application.MessageBox(L"Can't open " + FPortName + L"!", L"Warning", MB_OK);
    }
}

void TfrmMain::CloseComm() {
    FComm->ClosePort();
    FPortOpen = false;
}

void TfrmMain::SendBlock(const std::uint8_t* data, int count) {
    if (!FPortOpen)
        return;
    // A block longer than one write goes out as several writes, in order.
    while (count > 0) {
        // Each part fits the 16-bit count, so the cast is exact. For example, count 70000 goes out
        // as 65535 and then 4465 bytes; a count of zero or less sends nothing.
        const int part = std::min(count, kLargestWrite);
        FComm->WriteData(data, static_cast<std::uint16_t>(part));
        data += part;
        count -= part;
    }
}
