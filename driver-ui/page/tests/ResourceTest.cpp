// Reads the settings page's resources back from the built KavriUI.dll, loaded as a data file,
// and compares them with the page's layout: the dialog template control by control, the string
// table, the logo bitmap and the dialog initialisation data.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstring>
#include <string>
#include <vector>
#include "MakerUrl.h"
#include "PageIds.h"
#include "PageStrings.h"
#include "TestHost.h"

namespace {

// Every lookup through Resource asks for this language only, so a resource stored under any other
// language counts as absent.
const WORD Chinese = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED);
static_assert(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED) == 2052);

class PluginResources : public ::testing::Test {
  protected:
    // Loaded once for the whole suite as a data file, so none of the library's code runs. Only its
    // resources are read.
    static void SetUpTestSuite() {
        module_ =
            LoadLibraryExW(testhost::BuiltPluginPath().c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
    }
    static void TearDownTestSuite() {
        if (module_) {
            FreeLibrary(module_);
        }
        module_ = NULL;
    }
    // If the load failed, every test stops here.
    void SetUp() override { ASSERT_NE(module_, nullptr) << GetLastError(); }

    // The bytes of a resource in Chinese (PRC); empty when there is none.
    static std::vector<BYTE> Resource(LPCWSTR type, WORD id) {
        // FindResourceExW takes the type, then the name, then the language.
        HRSRC info = FindResourceExW(module_, type, MAKEINTRESOURCEW(id), Chinese);
        if (!info) {
            return {};
        }
        // The resource memory is valid only while the module stays loaded, so its bytes are copied
        // out, SizeofResource of them.
        const BYTE* data = static_cast<const BYTE*>(LockResource(LoadResource(module_, info)));
        return std::vector<BYTE>(data, data + SizeofResource(module_, info));
    }

    static HMODULE module_;
};
HMODULE PluginResources::module_ = NULL;

// Reads the little-endian fields of a dialog template in order.
class TemplateReader {
  public:
    // Holds a reference, so the vector must outlive the reader.
    explicit TemplateReader(const std::vector<BYTE>& bytes) : bytes_(bytes) {}

    // A read past the end returns a zeroed value but still advances at_. A short template
    // therefore fails the field comparisons and the final Offset check instead of being read out
    // of bounds.
    template <typename T> T Read() {
        T value{};
        if (at_ + sizeof(T) <= bytes_.size()) {
            std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        }
        at_ += sizeof(T);
        return value;
    }
    // A name or ordinal field: an ordinal is shown as "#<number>".
    std::wstring ReadNameOrOrdinal() {
        WORD first = Read<WORD>();
        if (first == 0xFFFF) {
            return L"#" + std::to_wstring(Read<WORD>());
        }
        std::wstring text;
        for (WORD c = first; c != 0 && at_ <= bytes_.size(); c = Read<WORD>()) {
            text += static_cast<wchar_t>(c);
        }
        return text;
    }
    // Rounds up to a multiple of four. For example, 41 becomes 44 and 44 stays 44.
    void AlignToDword() { at_ = (at_ + 3) & ~size_t{3}; }
    size_t Offset() const { return at_; }

  private:
    const std::vector<BYTE>& bytes_;
    size_t at_ = 0;
};

// The loop compares these fields in template order, not in declaration order: the template stores
// the id after the size.
struct ControlRow {
    WORD id;
    const wchar_t* windowClass; // the predefined class by its ordinal
    DWORD style;
    const wchar_t* text; // "#103" for the bitmap ordinal
    short x, y, cx, cy;
};

// Predefined classes appear in a template as ordinals, and ReadNameOrOrdinal renders them in this
// form.
constexpr const wchar_t* Button = L"#128";
constexpr const wchar_t* Edit = L"#129";
constexpr const wchar_t* Static = L"#130";
constexpr const wchar_t* ScrollBar = L"#132";
constexpr const wchar_t* ComboBox = L"#133";

// Short names keep each table row on one line. Each must equal the template's style word exactly.
constexpr DWORD G1 = 0x50020007, G2 = 0x50000007, CB = 0x50010003, PB = 0x50008000, L1 = 0x50000000,
                L2 = 0x50020000, C = 0x50020001, BM = 0x5000000E, DL = 0x50210003, DX = 0x58210003,
                EN = 0x50812080, E = 0x50810080, R1 = 0x50000804, R2 = 0x50000844, SB = 0x50000001;

// Two levels are needed so the macro argument expands to its string literal before L is pasted on.
// With one level, L would be pasted onto the macro's name.
#define KAVRI_WIDEN2(text) L##text
#define KAVRI_WIDEN(text) KAVRI_WIDEN2(text)

// Listed in template order. 0xFFFF is the id -1 that resource scripts give to controls without
// their own id.
const ControlRow ExpectedControls[] = {
    {1031, Button, G1, L"打印机设定", 5, 7, 151, 266},
    {1028, Static, L1, L"打印方式", 15, 25, 43, 10},
    {1085, ComboBox, DL, L"", 59, 22, 86, 62},
    {1032, Static, L1, L"模式选择", 15, 45, 43, 10},
    {1086, ComboBox, DL, L"", 59, 43, 86, 62},
    {1132, Static, L1, L"纸张大小", 15, 68, 43, 10},
    {1092, ComboBox, DX, L"", 59, 65, 86, 62},
    {1029, Static, L1, L"纸张来源", 15, 88, 43, 10},
    {1091, ComboBox, DX, L"", 59, 86, 86, 62},
    {1030, Static, L1, L"分 辨 率", 15, 108, 43, 9},
    {1090, ComboBox, DX, L"", 59, 105, 86, 62},
    {1014, Button, CB, L"检测打印机ID", 16, 129, 59, 10},
    {1011, Button, CB, L"打印后开钱箱", 84, 129, 59, 10},
    {1002, Button, G2, L"页模式设置", 15, 148, 131, 117},
    {1009, Button, CB, L"省纸打印", 25, 163, 57, 10},
    {1003, Button, CB, L"自定义纸张", 25, 181, 58, 12},
    {0xFFFF, Static, L2, L"自定义纸张大小(mm)", 25, 206, 89, 9},
    {0xFFFF, Static, L2, L"宽", 25, 224, 14, 10},
    {1005, Edit, EN, L"", 42, 222, 44, 14},
    {1007, ScrollBar, SB, L"", 85, 222, 13, 14},
    {1012, Static, L2, L"(20-58)", 103, 225, 34, 8},
    {0xFFFF, Static, L2, L"长", 25, 246, 14, 9},
    {1006, Edit, E, L"", 42, 243, 44, 14},
    {1008, ScrollBar, SB, L"", 85, 243, 13, 14},
    {1013, Static, L2, L"(60-300)", 103, 246, 34, 8},
    {0xFFFF, Static, C, L"Kavri Printer", 206, 12, 76, 8},
    {0xFFFF, Static, C, L"Version 1.0.1", 206, 26, 76, 8},
    {0xFFFF, Static, BM, L"#103", 215, 43, 58, 41},
    {1010, Button, PB, KAVRI_WIDEN(KAVRI_MAKER_URL), 210, 93, 69, 16},
    {0xFFFF, Button, G2, L"模式设置说明", 166, 118, 153, 155},
    {0xFFFF, Static, L2, L"打印方式:", 174, 131, 37, 16},
    {1036, Edit, R1, L"", 223, 131, 86, 27},
    {0xFFFF, Static, L2, L"模式选择:", 174, 165, 37, 16},
    {0xFFFF, Static, L2, L"检测打印机ID:", 174, 199, 37, 16},
    {0xFFFF, Static, L2, L"开启钱箱:", 174, 233, 37, 16},
    {1037, Edit, R2, L"", 223, 165, 86, 27},
    {1038, Edit, R2, L"", 223, 199, 86, 27},
    {1039, Edit, R2, L"", 223, 233, 86, 27},
};

TEST_F(PluginResources, DialogTemplateHasTheClassicFormAndTheControlsInOrder) {
    std::vector<BYTE> bytes = Resource(RT_DIALOG, IDD_SETTINGS_PAGE);
    ASSERT_FALSE(bytes.empty());
    TemplateReader in(bytes);
    // The classic form begins with the style; the extended one with 1, 0xFFFF.
    EXPECT_EQ(in.Read<DWORD>(), 0x40C80044u);
    EXPECT_EQ(in.Read<DWORD>(), 0u) << "extended style";
    // The count must match before the loop, or the loop would read items that are not there.
    WORD count = in.Read<WORD>();
    ASSERT_EQ(count, std::size(ExpectedControls));
    // The dialog's position and then its size, in dialog units.
    EXPECT_EQ(in.Read<short>(), 0);
    EXPECT_EQ(in.Read<short>(), 0);
    EXPECT_EQ(in.Read<short>(), 325);
    EXPECT_EQ(in.Read<short>(), 279);
    // The empty names mean no menu, the default dialog class and no caption.
    EXPECT_EQ(in.ReadNameOrOrdinal(), L"") << "menu";
    EXPECT_EQ(in.ReadNameOrOrdinal(), L"") << "window class";
    EXPECT_EQ(in.ReadNameOrOrdinal(), L"") << "caption";
    // The point size comes before the typeface name.
    EXPECT_EQ(in.Read<WORD>(), 9) << "font size";
    EXPECT_EQ(in.ReadNameOrOrdinal(), L"宋体");

    for (const ControlRow& want : ExpectedControls) {
        // Controls are numbered from 1 in failure messages.
        SCOPED_TRACE(testing::Message() << "control " << (&want - ExpectedControls) + 1);
        // Each item must start on a 4-byte boundary, but the previous item's strings can end on
        // any WORD.
        in.AlignToDword();
        EXPECT_EQ(in.Read<DWORD>(), want.style);
        EXPECT_EQ(in.Read<DWORD>(), 0u) << "extended style";
        EXPECT_EQ(in.Read<short>(), want.x);
        EXPECT_EQ(in.Read<short>(), want.y);
        EXPECT_EQ(in.Read<short>(), want.cx);
        EXPECT_EQ(in.Read<short>(), want.cy);
        EXPECT_EQ(in.Read<WORD>(), want.id);
        EXPECT_EQ(in.ReadNameOrOrdinal(), want.windowClass);
        EXPECT_EQ(in.ReadNameOrOrdinal(), want.text);
        // The count of creation data bytes, expected to be zero for every control.
        EXPECT_EQ(in.Read<WORD>(), 0) << "creation data";
    }
    // Confirms the walk ended inside the resource, so no zero from a past-the-end read was
    // accepted as an expected value.
    EXPECT_LE(in.Offset(), bytes.size());
}

TEST_F(PluginResources, StringTableHoldsTheTenTexts) {
    // The ids index PageString directly, which is why its entry 0 is nullptr.
    for (UINT id = 1; id <= 10; ++id) {
        WCHAR text[256] = {};
        EXPECT_GT(LoadStringW(module_, id, text, 255), 0) << id;
        EXPECT_STREQ(text, PageString[id]) << id;
    }
    WCHAR none[256] = {};
    // Ids 0 and 11 must be absent, which bounds the table on both sides.
    EXPECT_EQ(LoadStringW(module_, 0, none, 255), 0);
    EXPECT_EQ(LoadStringW(module_, 11, none, 255), 0);
    // All ten live in the first block of the table, in Chinese (PRC).
    EXPECT_FALSE(Resource(RT_STRING, 1).empty());
}

TEST_F(PluginResources, LogoIsA16ColourBitmapOf87By62) {
    std::vector<BYTE> bytes = Resource(RT_BITMAP, IDB_LOGO);
    // 40 bytes of header, plus 16 four-byte colours (64 bytes), plus 62 rows of 44 bytes: an
    // 87-pixel row at 4 bits takes 43.5 bytes and is padded to a multiple of four. 40 + 64 + 2728
    // = 2832.
    ASSERT_EQ(bytes.size(), 2832u);
    BITMAPINFOHEADER header;
    std::memcpy(&header, bytes.data(), sizeof header);
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biWidth, 87);
    EXPECT_EQ(header.biHeight, 62) << "positive: rows bottom-up";
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, 4);
    EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
    // At 4 bits per pixel, 0 also means the full 16-entry palette.
    EXPECT_TRUE(header.biClrUsed == 0 || header.biClrUsed == 16);
    const COLORREF standard[16] = {
        RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
        RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
        RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
        RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
    };
    // The palette follows the 40-byte header. RGBQUAD stores blue, green and red in that order, so
    // each entry is rebuilt with RGB before the comparison.
    for (int i = 0; i < 16; ++i) {
        RGBQUAD entry;
        std::memcpy(&entry, bytes.data() + 40 + 4 * i, sizeof entry);
        EXPECT_EQ(RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue), standard[i]) << i;
    }
}

TEST_F(PluginResources, DialogInitDataAddsTheTwoListsItemsInGbk) {
    // Each entry is a control id (WORD), a message (WORD), a data length (DWORD) and then that
    // many bytes. A zero WORD ends the list. The comparison is byte for byte, so both the order
    // and the encoding of the items count.
    const BYTE expected[] = {
        0x3D, 0x04, 0x03, 0x04, 13,   0,    0,    0, // 1085, 0x0403, 13 bytes: 图形方式打印
        0xCD, 0xBC, 0xD0, 0xCE, 0xB7, 0xBD, 0xCA, 0xBD, 0xB4, 0xF2, 0xD3, 0xA1, 0x00,
        0x3D, 0x04, 0x03, 0x04, 11,   0,    0,    0, // 1085: 硬字库打印
        0xD3, 0xB2, 0xD7, 0xD6, 0xBF, 0xE2, 0xB4, 0xF2, 0xD3, 0xA1, 0x00, 0x3E, 0x04,
        0x03, 0x04, 11,   0,    0,    0, // 1086: 页模式打印
        0xD2, 0xB3, 0xC4, 0xA3, 0xCA, 0xBD, 0xB4, 0xF2, 0xD3, 0xA1, 0x00, 0x3E, 0x04,
        0x03, 0x04, 11,   0,    0,    0, // 1086: 行模式打印
        0xD0, 0xD0, 0xC4, 0xA3, 0xCA, 0xBD, 0xB4, 0xF2, 0xD3, 0xA1, 0x00, 0x00, 0x00, // end of the
                                                                                      // list
    };
    // Pins the table's length, so a dropped or extra byte stops the build.
    static_assert(sizeof expected == 80);
    // RT_DIALOG_INIT is a plain number, hence MAKEINTRESOURCEW. The data is stored under the same
    // id as the dialog it fills.
    std::vector<BYTE> bytes = Resource(MAKEINTRESOURCEW(RT_DIALOG_INIT), IDD_SETTINGS_PAGE);
    EXPECT_EQ(bytes, std::vector<BYTE>(std::begin(expected), std::end(expected)));
}

} // namespace
