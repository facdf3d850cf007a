// Lunvik's window as the window description gives it, and the platform behaviour it relies on.
#include <typeindex>

#include <gtest/gtest.h>

#include "StrToInt.h"
#include "TestSupport.h"
#include "platform/Application.h"

namespace {
// One row of the window description: a component's name, its exact type, its text, placement,
// enabled and visible flags and tooltip hint, checked field by field by ComponentsAsDescribed and
// HintsShowAsTooltips.
struct Described {
    const wchar_t* name;
    // Compared with the typeid of the found control's dynamic type, so a control of a subclass of
    // the listed kind fails the check.
    std::type_index kind;
    // A null text skips the text check; RzLabel1 and RzLabel7 use this, and their captions are
    // checked in NoticesInBlueAndStatusInRed instead.
    const wchar_t* text; // caption or preset text
    // A width of 0 skips the width check in the same way, and hidden rows leave all bounds empty
    // because their placement is never compared.
    TBounds bounds;      // a height of 0: the kind's own height, not checked
    bool enabled;
    bool visible;
    // Checked twice: against the control's Hint() and against the text the window's tooltip holds
    // for the control's handle; an empty string means no hint.
    const wchar_t* hint;
};

// Rows are looked up by name, so their order is not checked, but their count must equal the number
// of components Snapshot finds on the form, so a component added to the window needs a row here.
const Described kDescription[] = {
    {L"RzGroupBox2", typeid(TRzGroupBox), L"Printer Logo Image", {8, 8, 289, 225}, true, true, L""},
    {L"RzGroupBox3", typeid(TRzGroupBox), L"Comm Setting", {8, 240, 289, 193}, true, true, L""},
    {L"RzGroupBox1", typeid(TRzGroupBox), L"Seting Options", {304, 8, 417, 425}, false, true, L""},
    {L"RzMaskEdit1", typeid(TRzMaskEdit), L"", {8, 442, 593, 21}, true, true, L""},
    {L"RzButton2", typeid(TRzButton), L"HEX SEND", {608, 440, 97, 25}, true, true, L""},
    {L"RzLabel1", typeid(TRzLabel), nullptr, {8, 472, 0, 0}, true, true, L""},
    {L"RzEdit1", typeid(TRzEdit), L"", {8, 16, 193, 21}, true, true, L""},
    {L"RzButton1", typeid(TRzButton), L"Open", {208, 16, 73, 25}, true, true, L""},
    {L"RzPanel1", typeid(TRzPanel), L"", {8, 48, 273, 169}, true, true, L""},
    {L"imgLogo", typeid(TImage), L"", {2, 2, 269, 165}, true, true, L""},
    {L"RzLabel2", typeid(TRzLabel), L"COMM:", {24, 24, 0, 0}, true, true, L""},
    {L"cmbComm", typeid(TRzComboBox), L"COM1", {72, 24, 89, 0}, true, true, L""},
    {L"RzLabel3", typeid(TRzLabel), L"BAUD:", {24, 56, 0, 0}, true, true, L""},
    {L"cmbBaud", typeid(TRzComboBox), L"9600", {72, 56, 89, 0}, true, true, L""},
    {L"RzButton4", typeid(TRzButton), L"Open Comm", {192, 24, 81, 25}, true, true, L""},
    {L"RzButton5", typeid(TRzButton), L"Close Comm", {192, 56, 81, 25}, false, true, L""},
    {L"lbMessage", typeid(TRzLabel), L"", {8, 112, 273, 73}, true, true, L""},
    {L"RzLabel4", typeid(TRzLabel), L"N/E:", {}, true, false, L""},
    {L"RzLabel5", typeid(TRzLabel), L"BYTE:", {}, true, false, L""},
    {L"RzLabel6", typeid(TRzLabel), L"DATA:", {}, true, false, L""},
    {L"RzComboBox3", typeid(TRzComboBox), L"N", {}, true, false, L""},
    {L"RzComboBox4", typeid(TRzComboBox), L"8", {}, true, false, L""},
    {L"RzComboBox5", typeid(TRzComboBox), L"1", {}, true, false, L""},
    {L"RzBitBtn3", typeid(TRzBitBtn), L"LINK ON", {8, 24, 73, 25}, false, true, L""},
    {L"RzBitBtn4", typeid(TRzBitBtn), L"LINK OFF", {88, 24, 73, 25}, false, true, L""},
    {L"RzBitBtn1", typeid(TRzBitBtn), L"LINE FEED", {168, 24, 73, 25}, false, true, L""},
    {L"RzBitBtn5", typeid(TRzBitBtn), L"DRAWER", {248, 24, 65, 25}, false, true, L""},
    {L"RzButton6", typeid(TRzButton), L"LABEL FEED", {320, 24, 81, 25}, false, true, L""},
    {L"RzSeparator1", typeid(TRzSeparator), L"", {8, 64, 401, 9}, false, true, L""},
    {L"RzButton7", typeid(TRzButton), L"Load Image", {8, 80, 73, 25}, false, true, L""},
    {L"RzBitBtn6", typeid(TRzBitBtn), L"Nomal", {88, 80, 73, 25}, false, true, L"Normal Print"},
    {L"RzBitBtn7",
     typeid(TRzBitBtn),
     L"Db Width",
     {168, 80, 73, 25},
     false,
     true,
     L"Double Width Print"},
    {L"RzBitBtn8",
     typeid(TRzBitBtn),
     L"Db Height",
     {248, 80, 73, 25},
     false,
     true,
     L"Double Height Print"},
    {L"RzBitBtn9", typeid(TRzBitBtn), L"Pt Quadruple", {328, 80, 73, 25}, false, true, L""},
    {L"RzLabel7", typeid(TRzLabel), nullptr, {16, 112, 0, 0}, false, true, L""},
    {L"RzSeparator2", typeid(TRzSeparator), L"", {8, 144, 401, 9}, false, true, L""},
    {L"RzLabel8", typeid(TRzLabel), L"Bar Code:", {16, 163, 0, 0}, false, true, L""},
    {L"RzEdit2", typeid(TRzEdit), L"", {72, 160, 169, 21}, false, true, L""},
    {L"RzLabel9", typeid(TRzLabel), L"Format:", {248, 163, 0, 0}, false, true, L""},
    {L"RzComboBox1", typeid(TRzComboBox), L"", {288, 160, 113, 0}, false, true, L""},
    {L"RzComboBox2", typeid(TRzComboBox), L"Select Positioin", {16, 192, 161, 0}, false, true, L""},
    {L"RzLabel10", typeid(TRzLabel), L"Width:", {184, 195, 0, 0}, false, true, L""},
    {L"RzEdit3", typeid(TRzEdit), L"3", {224, 192, 57, 21}, false, true, L"n = 2,3"},
    {L"RzLabel11", typeid(TRzLabel), L"Height:", {304, 195, 0, 0}, false, true, L""},
    {L"RzEdit4", typeid(TRzEdit), L"50", {344, 192, 57, 21}, false, true, L"1 \u2264 n \u2264 255"},
    {L"RzButton8", typeid(TRzButton), L"PRINT CODE BAR", {16, 224, 121, 25}, false, true, L""},
    {L"RzBitBtn10", typeid(TRzBitBtn), L"SET", {320, 224, 81, 25}, false, true, L""},
    {L"RzSeparator3", typeid(TRzSeparator), L"", {8, 256, 401, 9}, false, true, L""},
    {L"RzMemo1", typeid(TRzMemo), L"", {16, 272, 385, 105}, false, true, L""},
    {L"RzEdit5", typeid(TRzEdit), L"03", {16, 385, 57, 21}, false, true, L"HEX FORMAT"},
    {L"Button1", typeid(TButton), L"P MODE", {80, 384, 57, 25}, false, true, L""},
    {L"Button2", typeid(TButton), L"PRINT TEXT", {296, 384, 105, 25}, false, true, L""},
    {L"RzBitBtn2", typeid(TRzBitBtn), L"LABEL", {}, false, false, L""},
    {L"RzButton3", typeid(TRzButton), L"TEST", {}, false, false, L""},
    {L"Button3", typeid(TButton), L"E WIDTH", {}, false, false, L""},
    {L"Button4", typeid(TButton), L"D WIDTH", {}, false, false, L""},
};

// Looks a control up by component name and returns null when it is absent, after recording a
// failure that names it, so callers can stop with ASSERT_NE before dereferencing.
TControl* Find(const MainWindow& window, const wchar_t* name) {
    TControl* control = window->FindComponent(name);
    // EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in functions
    // returning void.
    EXPECT_NE(control, nullptr) << "no component " << testing::PrintToString(std::wstring(name));
    return control;
}

// A form of the test's own, for the platform's behaviour apart from Lunvik's window.
struct TestForm : TForm {};
} // namespace

// For every row checks type, text, enabled, visible and hint, and for visible rows also left and
// top, plus width and height where the row gives them.
TEST(MainWindow, ComponentsAsDescribed) {
    MainWindow window;
    for (const Described& described : kDescription) {
        // Adds the component's name to every failure reported in this pass of the loop.
        SCOPED_TRACE(testing::PrintToString(std::wstring(described.name)));
        TControl* control = Find(window, described.name);
        // Stops the whole test at the first missing component, since every check below
        // dereferences control.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(std::type_index(typeid(*control)), described.kind);
        if (described.text) {
            EXPECT_EQ(control->Text(), described.text);
        }
        EXPECT_EQ(control->Enabled(), described.enabled);
        EXPECT_EQ(control->Visible(), described.visible);
        EXPECT_EQ(control->Hint(), described.hint);
        // Hidden rows carry empty bounds, so their placement is skipped.
        if (!described.visible)
            continue;
        const TBounds bounds = control->Bounds();
        EXPECT_EQ(bounds.Left, described.bounds.Left);
        EXPECT_EQ(bounds.Top, described.bounds.Top);
        if (described.bounds.Width) {
            EXPECT_EQ(bounds.Width, described.bounds.Width);
        }
        // Combo boxes and labels have a height of 0 in their rows, so their own height is accepted
        // as it is.
        if (described.bounds.Height) {
            EXPECT_EQ(bounds.Height, described.bounds.Height);
        }
    }
}

// Together with ComponentsAsDescribed this makes the rows the complete list: removing a row, or
// adding a component without one, makes the two counts differ.
TEST(MainWindow, HasNoComponentBeyondTheDescription) {
    MainWindow window;
    EXPECT_EQ(Snapshot(*window.form).size(), std::size(kDescription));
}

// Checks the caption, a 727 by 499 client area, the frame's top-left corner at 226,137, a system
// menu and minimize box without a maximize box or sizing frame, and the button-face background.
TEST(MainWindow, FixedSingleBorderWindow) {
    MainWindow window;
    EXPECT_EQ(window->Caption(), L"Lunvik");
    const SIZE client = window->ClientSize();
    EXPECT_EQ(client.cx, 727);
    EXPECT_EQ(client.cy, 499);
    RECT frame;
    GetWindowRect(window->Handle(), &frame);
    EXPECT_EQ(frame.left, 226);
    EXPECT_EQ(frame.top, 137);

    const LONG style = GetWindowLongW(window->Handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_EQ(reinterpret_cast<HBRUSH>(GetClassLongPtrW(window->Handle(), GCLP_HBRBACKGROUND)),
              GetSysColorBrush(COLOR_BTNFACE));

    // Zero-initialised so that if GetObjectW fills nothing, the face name is empty and the height
    // is 0, and both checks fail.
    LOGFONTW font{};
    GetObjectW(window->Font(), sizeof font, &font);
    EXPECT_STREQ(font.lfFaceName, L"MS Sans Serif");
    EXPECT_EQ(font.lfHeight, -11); // 8 points at 96 pixels per inch
    // WM_GETFONT returning the form's own font handle shows that the button uses the same font
    // object as the form, not merely an equal font.
    const auto* button = Find(window, L"RzButton4");
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(button->Handle(), WM_GETFONT, 0, 0)),
              window->Font());
}

TEST(MainWindow, NoticesInBlueAndStatusInRed) {
    MainWindow window;
    // The caption holds two single quotes before FF and a double quote at the end, 41 characters
    // in all.
    const std::wstring hex = window->RzLabel1->Caption();
    EXPECT_EQ(hex, L"Notice: The hex format as ''FF FF FF ...\"");
    EXPECT_EQ(hex.size(), 41u);

    const std::wstring image = window->RzLabel7->Caption();
    EXPECT_EQ(image.size(), 114u);
    // 114 characters split as 74 before the carriage return at index 74, the return itself, and 39
    // after it: 11 spaces followed by the 28 characters of "and the background is white.".
    EXPECT_EQ(image.find(L'\r'), 74u);
    // Only a bare carriage return is present, with no line feed after it.
    EXPECT_EQ(image.find(L'\n'), std::wstring::npos);
    EXPECT_EQ(image.substr(0, 74),
              L"Notice:The image format must is bmp, width and height mod 8 must equal 0, ");
    EXPECT_EQ(image.substr(75), L"           and the background is white.");
    // The carriage return gives the label a second line.
    EXPECT_GT(window->RzLabel7->Bounds().Height, window->RzLabel8->Bounds().Height);

    // Both notices are blue, while the status label lbMessage is red.
    EXPECT_EQ(window->RzLabel1->FontColor(), clBlue);
    EXPECT_EQ(window->RzLabel7->FontColor(), clBlue);
    EXPECT_EQ(window->lbMessage->FontColor(), clRed);
}

TEST(MainWindow, ListsWithTheirItemsValuesAndPresets) {
    MainWindow window;
    using Items = std::vector<std::wstring>;
    // Eight COM ports and two LPT ports, with the first item selected.
    EXPECT_EQ(window->cmbComm->Items(), (Items{L"COM1", L"COM2", L"COM3", L"COM4", L"COM5", L"COM6",
                                               L"COM7", L"COM8", L"LPT1", L"LPT2"}));
    EXPECT_EQ(window->cmbComm->ItemIndex(), 0);
    EXPECT_EQ(window->cmbBaud->Items(),
              (Items{L"4800", L"9600", L"19200", L"38400", L"57600", L"115200"}));
    // No item is selected, even though the description gives the box the preset text 9600.
    EXPECT_EQ(window->cmbBaud->ItemIndex(), -1);

    // Only the first, fifth and last of the 11 item texts are compared; the values run from "0" to
    // "10" in order.
    EXPECT_EQ(window->RzComboBox1->Items().size(), 11u);
    EXPECT_EQ(window->RzComboBox1->Items().front(), L"0,65 UPC-A 11,12 48-57");
    EXPECT_EQ(window->RzComboBox1->Items()[4], L"4,69 CODE39 >1 32,36,37,43,45-57,65-90");
    EXPECT_EQ(window->RzComboBox1->Items().back(), L"10,75 MSI");
    EXPECT_EQ(window->RzComboBox1->Values(),
              (Items{L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"10"}));
    EXPECT_EQ(window->RzComboBox1->ItemIndex(), -1);

    EXPECT_EQ(window->RzComboBox2->Items(),
              (Items{L"Select Positioin", L"Not printed", L"Above the barcode",
                     L"Below the barcode", L"Both above and below"}));
    // The placeholder item and "Not printed" both carry the value "0", so the preset selection at
    // index 0 gives the same Value() as choosing not printed.
    EXPECT_EQ(window->RzComboBox2->Values(), (Items{L"0", L"0", L"1", L"2", L"3"}));
    EXPECT_EQ(window->RzComboBox2->ItemIndex(), 0);
    EXPECT_EQ(window->RzComboBox2->Value(), "0");

    // Parity lists E, N and O, and the preset text N matches the second of them.
    EXPECT_EQ(window->RzComboBox3->Items(), (Items{L"E", L"N", L"O"}));
    EXPECT_EQ(window->RzComboBox4->Items(), (Items{L"7", L"8"}));
    EXPECT_EQ(window->RzComboBox5->Items(), (Items{L"1", L"2"}));
}

// Hidden and disabled controls are included, so a row's hint, even an empty one, must also be what
// the tooltip holds for that control's handle.
TEST(MainWindow, HintsShowAsTooltips) {
    MainWindow window;
    for (const Described& described : kDescription) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(described.name)));
        const TControl* control = Find(window, described.name);
        EXPECT_EQ(window->Hints().Get(control->Handle()), described.hint);
    }
}

TEST(MainWindow, PortObjectCreatedWithTheLineSettings) {
    MainWindow window;
    EXPECT_FALSE(window->PortOpen());
    const TComm* comm = window->Comm();
    ASSERT_NE(comm, nullptr);
    EXPECT_FALSE(comm->Opened());
    EXPECT_FALSE(comm->Inx_XonXoffFlow);
    EXPECT_FALSE(comm->Outx_XonXoffFlow);
    // A 20 ms interval time-out, with DTR and RTS held off and XON/XOFF flow off in both
    // directions.
    EXPECT_EQ(comm->ReadIntervalTimeout, 20u);
    EXPECT_EQ(comm->DtrControl, TDtrControl::DtrDisable);
    EXPECT_EQ(comm->RtsControl, TRtsControl::RtsDisable);
    // The component's defaults stand for the rest: 8 data bits, no parity, 1 stop bit, no flow
    // control, no total time-outs.
    EXPECT_EQ(comm->ByteSize, TByteSize::_8);
    EXPECT_EQ(comm->Parity, TParity::None);
    EXPECT_EQ(comm->StopBits, TStopBits::_1);
    EXPECT_FALSE(comm->ParityCheck || comm->Outx_CtsFlow || comm->Outx_DsrFlow ||
                 comm->DsrSensitivity || comm->ReplaceWhenParityError || comm->IgnoreNullChar);
    EXPECT_TRUE(comm->TxContinueOnXoff);
    EXPECT_EQ(comm->XonLimit, 500);
    EXPECT_EQ(comm->XoffLimit, 500);
    // XonChar and XoffChar are the ASCII DC1 and DC3 codes.
    EXPECT_EQ(comm->XonChar, 0x11);
    EXPECT_EQ(comm->XoffChar, 0x13);
    EXPECT_EQ(comm->ReadTotalTimeoutMultiplier + comm->ReadTotalTimeoutConstant +
                  comm->WriteTotalTimeoutMultiplier + comm->WriteTotalTimeoutConstant,
              0u);
}

// Each case clears the text and then sends the typed characters one by one as WM_CHAR to the
// combo's edit child, so completion runs as it does for keyboard input.
TEST(ComboBox, TypingCompletesWithTheFirstMatchingItem) {
    struct Case {
        const wchar_t* typed;
        const wchar_t* shown;
    };
    // Tracing "com9": "c" completes to COM1 with "OM1" selected, "o" and "m" overtype it and each
    // again match COM1, shown in the item's own capitals, then "9" replaces the selected "1",
    // leaving COM9, which matches no item.
    const Case cases[] = {
        {L"c", L"COM1"},    // letter case ignored; the item's own text is shown
        {L"com9", L"COM9"}, // a text no item begins with stays as typed
        {L"lpt2", L"LPT2"},
        {L"x", L"x"},
    };
    MainWindow window;
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    // hwndItem is the edit control inside the combo box; the characters go there rather than to
    // the combo window.
    ASSERT_TRUE(GetComboBoxInfo(window->cmbComm->Handle(), &info));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.typed)));
        window->cmbComm->SetText(L"");
        for (const wchar_t* typed = c.typed; *typed; ++typed)
            SendMessageW(info.hwndItem, WM_CHAR, *typed, 0);
        EXPECT_EQ(window->cmbComm->Text(), c.shown);
    }
}

// Typing "1" into the empty baud box completes to 19200, the first item starting with "1", and
// selects characters 1 to 5, which is "9200".
TEST(ComboBox, CompletionLeavesTheRestSelectedForOverTyping) {
    MainWindow window;
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    ASSERT_TRUE(GetComboBoxInfo(window->cmbBaud->Handle(), &info));
    window->cmbBaud->SetText(L"");
    SendMessageW(info.hwndItem, WM_CHAR, L'1', 0);
    EXPECT_EQ(window->cmbBaud->Text(), L"19200");
    DWORD start = 0, end = 0;
    SendMessageW(info.hwndItem, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 5u);
    // The second "1" replaces the selected "9200", giving "11", which completes to 115200.
    SendMessageW(info.hwndItem, WM_CHAR, L'1', 0);
    EXPECT_EQ(window->cmbBaud->Text(), L"115200");
}

TEST(ComboBox, PickingAnItemRunsTheChangeEventWithItsText) {
    auto form = TForm::Create<TestForm>();
    auto* box = new TRzComboBox(form.get(), L"box", {8, 8, 120, 21}, {L"one", L"two"}, L"");
    std::vector<std::wstring> seen;
    box->OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, box);
        seen.push_back(box->Text());
    };
    // CB_SETCURSEL does not send CBN_SELCHANGE by itself, so the test then sends the form the
    // WM_COMMAND that a pick from the list would produce.
    SendMessageW(box->Handle(), CB_SETCURSEL, 1, 0);
    SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box->Handle()), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(box->Handle()));
    // The handler ran exactly once, and by then Text() already showed the picked item.
    EXPECT_EQ(seen, std::vector<std::wstring>{L"two"});
}

TEST(GroupBox, EnablingRestoresWhatDisablingRecorded) {
    auto form = TForm::Create<TestForm>();
    auto* group = new TRzGroupBox(form.get(), L"group", {0, 0, 200, 200}, L"group");
    auto* first = new TRzButton(group, L"first", {8, 20, 60, 0}, L"first");
    auto* second = new TRzButton(group, L"second", {8, 50, 60, 0}, L"second");
    // The second button is disabled before its group is, so the group records it as disabled.
    second->SetEnabled(false);

    // Disabling the group disables every child and records the state each child had before;
    // enabling it restores the recorded states.
    group->SetEnabled(false);
    EXPECT_FALSE(group->Enabled());
    EXPECT_FALSE(first->Enabled());
    EXPECT_FALSE(second->Enabled());

    // This button is added after the group was disabled, so nothing is recorded for it, and
    // enabling the group enables it even though it was disabled on its own.
    auto* late = new TRzButton(group, L"late", {8, 80, 60, 0}, L"late");
    late->SetEnabled(false);
    group->SetEnabled(true);
    EXPECT_TRUE(group->Enabled());
    EXPECT_TRUE(first->Enabled());   // recorded as enabled
    EXPECT_FALSE(second->Enabled()); // recorded as disabled
    EXPECT_TRUE(late->Enabled());    // never recorded
}

// The default title is the executable's name without its extension.
TEST(Application, DefaultTitleIsTheProgramName) {
    // This program is lunvik_window_tests.exe; Lunvik.exe gives "Lunvik".
    EXPECT_EQ(Application.Title(), L"lunvik_window_tests");
}

// An error that escapes an event handler stops the handler where it was raised; the test carries
// on after Fire, so the error does not escape Fire, and exactly one error box is shown.
TEST(Application, ErrorThatEndsAHandlerShowsTheDefaultErrorBox) {
    MessageBoxRecorder boxes;
    bool after = false;
    TNotifyEvent handler = [&](TObject*) {
        // "abc" is not a number, so this call fails and the line after it never runs.
        StrToInt("abc");
        after = true;
    };
    Fire(handler, nullptr);
    EXPECT_FALSE(after);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, L"'abc' is not a valid integer value.");
    // The box's caption is the application title, the same name that DefaultTitleIsTheProgramName
    // checks.
    EXPECT_EQ(boxes.Boxes()[0].caption, L"lunvik_window_tests");
    EXPECT_EQ(boxes.Boxes()[0].style, static_cast<UINT>(MB_OK | MB_ICONSTOP));
}
