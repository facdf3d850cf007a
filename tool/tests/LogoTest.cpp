// The logo path through the window: choosing a picture in the open-file dialog, downloading it to
// the printer, and what stays when a file cannot be loaded.
#include <windows.h>

#include <commdlg.h>
#include <dlgs.h>

#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "BmpBuilder.h"
#include "TestSupport.h"

namespace {
constexpr DWORD kPatience = 60000; // the first dialog of a run loads much of the shell

// One thing the user does in the open-file dialog: types a name into its file-name box and
// presses Open (a folder's name makes the dialog show that folder), or presses Cancel.
struct DialogStep {
    std::wstring name;
    bool cancel = false;
};

// Waits on a thread of its own for the dialog that the window's thread runs modally, and works
// it step by step as the user would.
class DialogUser {
  public:
    explicit DialogUser(std::vector<DialogStep> steps)
        : FSteps(std::move(steps)), FThread([this] { Run(); }) {}
    ~DialogUser() { Join(); }
    // Waits until every step was taken; false if the dialog never came or did not follow.
    bool Done() {
        Join();
        return FDone;
    }

  private:
    void Join() {
        if (FThread.joinable())
            FThread.join();
    }

    void Run() {
        HWND dialog = WaitForDialog();
        if (!dialog)
            return;
        FDone = TakeSteps(dialog);
        // A dialog left open would hold the window's thread for ever.
        if (!FDone && IsWindow(dialog))
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    }

    bool TakeSteps(HWND dialog) {
        for (const DialogStep& step : FSteps) {
            if (step.cancel) {
                PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
                return true;
            }
            if (!SetFileNameBox(dialog, step.name))
                return false;
            PostMessageW(dialog, WM_COMMAND, IDOK, 0);
            const DWORD attributes = GetFileAttributesW(step.name.c_str());
            const bool isFolder =
                attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
            if (isFolder && !WaitForFolder(dialog, step.name))
                return false;
        }
        return true;
    }

    static HWND WaitForDialog() {
        const ULONGLONG deadline = GetTickCount64() + kPatience;
        while (GetTickCount64() < deadline) {
            for (HWND window = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); window;
                 window = FindWindowExW(nullptr, window, L"#32770", nullptr)) {
                DWORD process = 0;
                GetWindowThreadProcessId(window, &process);
                if (process == GetCurrentProcessId() && IsWindowVisible(window))
                    return window;
            }
            Sleep(50);
        }
        return nullptr;
    }

    static std::wstring Folder(HWND dialog) {
        wchar_t folder[MAX_PATH] = L"";
        SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
        return folder;
    }

    // The dialog may start in the folder already: it remembers where a file was last chosen.
    static bool WaitForFolder(HWND dialog, const std::wstring& folder) {
        const ULONGLONG deadline = GetTickCount64() + kPatience;
        while (GetTickCount64() < deadline) {
            if (lstrcmpiW(Folder(dialog).c_str(), folder.c_str()) == 0)
                return true;
            Sleep(50);
        }
        return false;
    }

    static bool SetFileNameBox(HWND dialog, const std::wstring& name) {
        // The file-name box is a combo box in the explorer-style dialog, an edit in others.
        HWND box = GetDlgItem(dialog, cmb13);
        if (!box)
            box = GetDlgItem(dialog, edt1);
        if (!box)
            return false;
        SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
        return true;
    }

    std::vector<DialogStep> FSteps;
    bool FDone = false;
    std::thread FThread;
};

// A white picture in 24 bits a pixel, rows from the top, with black pixels where asked.
Bytes WhitePicture(int width, int height, std::vector<std::pair<int, int>> black = {}) {
    std::vector<Bytes> rows(height, Bytes(static_cast<std::size_t>(width) * 3, 0xFF));
    for (const auto& [column, row] : black)
        std::fill_n(rows[row].begin() + column * 3, 3, 0x00);
    BmpFields fields;
    fields.width = width;
    fields.height = -height;
    fields.pixels = PadRows(rows);
    return MakeBmp(fields);
}

std::wstring WriteFileIn(const std::wstring& folder, const std::wstring& name, const Bytes& bytes) {
    const std::wstring path = folder + L"\\" + name;
    std::ofstream(std::filesystem::path(path), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::wstring CurrentFolder() {
    wchar_t folder[MAX_PATH] = L"";
    GetCurrentDirectoryW(MAX_PATH, folder);
    return folder;
}

class LogoTest : public OnTheLine {
  protected:
    std::wstring Write(const std::wstring& name, const Bytes& bytes) const {
        return WriteFileIn(folder, name, bytes);
    }
    // Presses "Open" and works the dialog; true when every step was taken.
    bool Choose(std::vector<DialogStep> steps) {
        DialogUser user(std::move(steps));
        Click(window->RzButton1);
        return user.Done();
    }
    bool OpenPicture(const std::wstring& path) { return Choose({{path}}); }
    std::wstring Message() const { return window->lbMessage->Caption(); }

    std::wstring folder = EmptyTestFolder(L"logo");
    CurrentDirectory restore{CurrentFolder()}; // the dialog moves it
};

TEST_F(LogoTest, PictureOpensWithThePortClosedAndShowsAtOnce) {
    const std::wstring path = Write(L"logo.bmp", WhitePicture(16, 16, {{0, 0}}));
    ASSERT_TRUE(OpenPicture(path));
    EXPECT_EQ(window->RzEdit1->Text(), path);
    EXPECT_EQ(window->imgLogo->PictureWidth(), 16);
    EXPECT_EQ(window->imgLogo->PictureHeight(), 16);
    EXPECT_EQ(window->imgLogo->PixelColour(0, 0), 0x000000u);
    EXPECT_EQ(window->imgLogo->PixelColour(1, 0), 0xFFFFFFu);

    // On the screen: the picture from the preview's top-left corner.
    UpdateWindow(window->imgLogo->Handle());
    HDC dc = GetDC(window->imgLogo->Handle());
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(255, 255, 255));
    ReleaseDC(window->imgLogo->Handle(), dc);

    EXPECT_EQ(Message(), L"");
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(LogoTest, DialogLeavesTheCurrentDirectoryInTheLastFolderItShowed) {
    const std::wstring other = EmptyTestFolder(L"logo-other");
    Write(L"logo.bmp", WhitePicture(8, 8));

    ASSERT_TRUE(Choose({{other}, {L"", true}}));
    EXPECT_EQ(CurrentFolder(), other);
    EXPECT_EQ(window->RzEdit1->Text(), L"");
    EXPECT_EQ(window->imgLogo->PictureWidth(), 0);

    ASSERT_TRUE(Choose({{folder}, {L"logo.bmp"}}));
    EXPECT_EQ(CurrentFolder(), folder);
    EXPECT_EQ(window->RzEdit1->Text(), folder + L"\\logo.bmp");
    EXPECT_EQ(window->imgLogo->PictureWidth(), 8);
}

TEST_F(LogoTest, FileThatCannotBeLoadedKeepsThePreviousPicture) {
    struct Case {
        const wchar_t* name;
        Bytes bytes;
        const wchar_t* message;
    };
    Bytes truncated = WhitePicture(16, 16);
    truncated.resize(truncated.size() - 1);
    const Case cases[] = {
        {L"text.bmp", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'}, L"Bitmap image is not valid."},
        {L"short.bmp", truncated, L"Bitmap image is not valid."},
        {L"logo.png", WhitePicture(16, 16), L"Unknown picture file extension (.png)."},
    };
    ASSERT_TRUE(OpenPicture(Write(L"logo.bmp", WhitePicture(16, 16, {{0, 0}}))));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        const std::wstring path = Write(c.name, c.bytes);
        boxes.Clear();
        ASSERT_TRUE(OpenPicture(path));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, c.message);
        EXPECT_EQ(boxes.Boxes()[0].style, static_cast<UINT>(MB_OK | MB_ICONSTOP));
        EXPECT_EQ(window->RzEdit1->Text(), path);
        EXPECT_EQ(window->imgLogo->PictureWidth(), 16);
        EXPECT_EQ(window->imgLogo->PixelColour(0, 0), 0x000000u);
    }

    // "Load Image" still sends the picture that was loaded last.
    Open();
    Click(window->RzButton7);
    const Bytes sent = peer.Read(36, 20000);
    ASSERT_EQ(sent.size(), 36u);
    EXPECT_EQ(sent[4], 0x80);
}

class LoadImageTest : public OnTheOpenLine {
  protected:
    void Load(int width, int height, std::vector<std::pair<int, int>> black = {}) {
        // The picture goes in as "Open" puts it there; the dialog has its own tests.
        window->imgLogo->LoadFromFile(
            WriteFileIn(folder, L"picture.bmp", WhitePicture(width, height, std::move(black))));
    }
    std::wstring folder = EmptyTestFolder(L"load-image");
};

TEST_F(LoadImageTest, WithoutAPictureShowsTheMessageAndSendsNothing) {
    Click(window->RzButton7);
    EXPECT_EQ(window->lbMessage->Caption(), L"Please open a image file!");
    ExpectNothingMoreSent();
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(LoadImageTest, SendsAndLogsTheBlockEachTimeItIsPressed) {
    Load(16, 16, {{0, 0}});
    Bytes expected = {0x1D, 0x2A, 0x02, 0x02, 0x80};
    expected.resize(36, 0x00);
    EXPECT_EQ(Press(L"RzButton7", 36), expected);
    EXPECT_EQ(window->lbMessage->Caption(), L"Load Image Success!");
    EXPECT_EQ(Press(L"RzButton7", 36), expected);

    auto log = DumpOf(expected);
    const auto once = log;
    log.insert(log.end(), once.begin(), once.end());
    EXPECT_EQ(LogLines(), log);

    // Printing it is a block of its own.
    EXPECT_EQ(Press(L"RzBitBtn6", 3), (Bytes{0x1D, 0x2F, 0x00}));
    ExpectNothingMoreSent();
}

TEST_F(LoadImageTest, PicturesAreCutToThePrintersLimitsAndGoOutAsOneBlock) {
    struct Case {
        int width, height;
        std::size_t count;
        Bytes header;
    };
    const Case cases[] = {
        {20, 13, 20, {0x1D, 0x2A, 0x02, 0x01}},    // the columns and rows beyond 8s dropped
        {100, 50, 532, {0x1D, 0x2A, 0x0B, 0x06}},  // cut to 88 columns
        {5, 5, 4, {0x1D, 0x2A, 0x00, 0x00}},       // no whole byte: the header alone
        {80, 960, 9604, {0x1D, 0x2A, 0x0A, 0x78}}, // exactly 9600 data bytes: the largest
        {88, 873, 9596, {0x1D, 0x2A, 0x0B, 0x6D}}, // too many rows: cut to 872
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        Load(c.width, c.height);
        const std::size_t logged = LogLines().size();
        const Bytes sent = Press(L"RzButton7", c.count);
        ASSERT_EQ(sent.size(), c.count);
        EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 4), c.header);
        const auto lines = LogLines();
        EXPECT_EQ(std::vector<std::string>(lines.begin() + logged, lines.end()), DumpOf(sent));
        ExpectNothingMoreSent();
    }
}
} // namespace
