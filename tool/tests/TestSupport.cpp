/*
 * Shared support for the window tests. It records message boxes instead of showing them, takes
 * recursive snapshots of component state for before-and-after comparison, and clicks buttons and
 * then pumps the thread's messages. It also makes seeded byte patterns, creates and shows the main
 * form, prepares empty per-test folders, and sets the current directory for the life of an object.
 * The fixture methods open the port through the window's own combo boxes and button, and they read
 * the result at the peer.
 */
#include "TestSupport.h"

#include <algorithm>
#include <cstdlib>

#include "HexDump.h"
#include "platform/MessageBoxes.h"

// The watcher keeps `this`, so it is removed in the destructor and never outlives the recorder.
MessageBoxRecorder::MessageBoxRecorder() {
    SetMessageBoxWatcher(
        [this](HWND owner, const std::wstring& text, const std::wstring& caption, UINT style) {
            FBoxes.push_back({owner, text, caption, style});
            return IDOK;
        });
}

MessageBoxRecorder::~MessageBoxRecorder() {
    SetMessageBoxWatcher(nullptr);
}

namespace {
// Depth-first order: each control comes before its own children. Two snapshots are equal only when
// the same controls appear in the same order with the same state.
void Collect(const TWinControl& window, std::vector<ComponentState>& states) {
    for (const auto& control : window.Controls()) {
        states.push_back(
            {control->Name(), control->Enabled(), control->Visible(), control->Text()});
        if (auto* inner = dynamic_cast<const TWinControl*>(control.get()))
            Collect(*inner, states);
    }
}
} // namespace

std::vector<ComponentState> Snapshot(const TWinControl& window) {
    std::vector<ComponentState> states;
    Collect(window, states);
    return states;
}

// SendMessageW runs the click handler at once. The pump then handles whatever that handler posted
// before the test checks the result.
void Click(const TControl* button) {
    SendMessageW(button->Handle(), BM_CLICK, 0, 0);
    PumpMessages();
}

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::vector<std::uint8_t> Pattern(std::size_t count, unsigned seed) {
    std::vector<std::uint8_t> bytes(count);
    unsigned value = seed;
    for (auto& byte : bytes) {
        // With seed 1 the first value is 1103527590; shifted right by 16 that is 16838, whose low
        // byte gives 198.
        value = value * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(value >> 16);
    }
    return bytes;
}

// Pumping after Show lets the form handle its start-up messages before a test touches it.
MainWindow::MainWindow() : form(TForm::Create<TfrmMain>()) {
    form->Show();
    PumpMessages();
}

std::wstring EmptyTestFolder(const std::wstring& name) {
    std::wstring folder = L"Z:";
    // A Unix-style KIT_BUILD_DIR is turned into a Z: path with backslashes. If it is unset, the
    // result is Z:\tool\tests\<name>.
    for (const char* c = std::getenv("KIT_BUILD_DIR"); c && *c; ++c)
        folder += *c == '/' ? L'\\' : static_cast<wchar_t>(*c);
    folder += L"\\tool\\tests\\" + name;
    CreateDirectoryW(folder.c_str(), nullptr);
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring path = folder + L"\\" + found.cFileName;
            // Files are deleted and subfolders are removed. Names starting with "." are skipped,
            // which excludes "." and "..".
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileW(path.c_str());
            else if (found.cFileName[0] != L'.')
                RemoveDirectoryW(path.c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    return folder;
}

std::vector<std::uint8_t> FileBytes(const std::wstring& path) {
    std::vector<std::uint8_t> bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return bytes;
    bytes.resize(GetFileSize(file, nullptr));
    DWORD read = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    // Shrinks the buffer to what was actually read, so a short read leaves no zero bytes at the
    // end.
    bytes.resize(read);
    CloseHandle(file);
    return bytes;
}

CurrentDirectory::CurrentDirectory(const std::wstring& folder) {
    wchar_t previous[MAX_PATH] = L"";
    GetCurrentDirectoryW(MAX_PATH, previous);
    FPrevious = previous;
    SetCurrentDirectoryW(folder.c_str());
}

CurrentDirectory::~CurrentDirectory() {
    SetCurrentDirectoryW(FPrevious.c_str());
}

void OnTheLine::Open(const wchar_t* port, const wchar_t* baud) {
    window->cmbComm->SetText(port);
    window->cmbBaud->SetText(baud);
    // Both combo boxes are set before the click, because the window reads them when Open Comm is
    // pressed.
    Click(window->RzButton4);
}

void OnTheOpenLine::SetUp() {
    Open();
    // Stops the test before its body when COM1 did not open.
    ASSERT_TRUE(window->PortOpen());
}

OnTheOpenLine::Bytes OnTheOpenLine::Press(const wchar_t* name, std::size_t expected) {
    Click(Component(name));
    // Returns fewer than `expected` bytes if the click sent less within kArrival.
    return peer.Read(expected, kArrival);
}

std::vector<std::string> OnTheOpenLine::DumpOf(const Bytes& bytes) {
    return HexDumpLines(bytes.data(), static_cast<int>(bytes.size()));
}

void OnTheOpenLine::ExpectNothingMoreSent() {
    EXPECT_TRUE(peer.ReadUntilQuiet(300).empty());
}
