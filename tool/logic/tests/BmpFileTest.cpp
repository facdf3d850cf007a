/*
 * Loads bitmaps from real files in a temporary folder of each test's own, using committed fixture
 * bytes. It checks that the .bmp extension is accepted in any letter case and under a non-ASCII
 * name. Other extensions are refused by name alone with EInvalidGraphic, as are contents that are
 * not a bitmap, and EFOpenError comes when the file cannot be opened.
 */
#include "BmpReader.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// A folder of the test's own, removed at its end.
class BmpFile : public testing::Test {
  protected:
    void SetUp() override {
        // The folder name carries the test name, so tests never share a folder; removing it first
        // clears whatever an aborted earlier run left behind.
        folder_ = fs::temp_directory_path() /
                  ("lunvik-bmp-" +
                   std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path Write(const fs::path& name, const std::vector<std::uint8_t>& bytes) {
        fs::path path = folder_ / name;
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // disk before the path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    }

    fs::path folder_;
};

// Returns the exception's message, or "loaded" when nothing is thrown, so a case can compare the
// exact text.
std::string MessageOfLoad(const fs::path& path) {
    try {
        LoadBmpFile(path);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "loaded";
}

TEST_F(BmpFile, LoadsAFileOfAnyLetterCaseOfBmp) {
    const auto bytes = ReadFixture("rgb24-info40.bmp");
    // A name that is only ".bmp" and one with an earlier dot are accepted as well.
    for (const char* name : {"logo.bmp", "LOGO.BMP", "logo.Bmp", ".bmp", "two.dots.bmp"}) {
        BmpImage image = LoadBmpFile(Write(name, bytes));
        EXPECT_EQ(image.width, 5) << name;
        EXPECT_EQ(image.height, 3) << name;
        EXPECT_EQ(image.Pixel(2, 0), 0xFF0000u) << name;
    }
}

TEST_F(BmpFile, LoadsAFileWithANonAsciiName) {
    BmpImage image =
        LoadBmpFile(Write(L"\u00e9t\u00e9 \u65e5.bmp", ReadFixture("pal4-core12.bmp")));
    EXPECT_EQ(image.Pixel(4, 0), 0x0000FFu);
}

TEST_F(BmpFile, OtherExtensionsAreRefusedBeforeTheFileIsOpened) {
    // None of these files exists: the name alone decides.
    struct {
        const char* name;
        const char* message;
    } cases[] = {
        {"logo.png", "Unknown picture file extension (.png)"},
        {"logo.ico", "Unknown picture file extension (.ico)"},
        {"logo.bmp.gif", "Unknown picture file extension (.gif)"},
        {"logo.bmpx", "Unknown picture file extension (.bmpx)"},
        {"logo.", "Unknown picture file extension (.)"},
        {"logo", "Unknown picture file extension (.)"},
    };
    // Only the text after the last dot counts, so "logo.bmp.gif" is refused as .gif, and a name
    // without any extension reports "(.)" just like one ending in a dot.
    for (const auto& c : cases) {
        EXPECT_THROW(LoadBmpFile(folder_ / c.name), EInvalidGraphic) << c.name;
        EXPECT_EQ(MessageOfLoad(folder_ / c.name), c.message) << c.name;
    }
}

TEST_F(BmpFile, AFileThatIsNotABitmapIsRefused) {
    fs::path path = Write("notes.bmp", {'h', 'e', 'l', 'l', 'o'});
    EXPECT_THROW(LoadBmpFile(path), EInvalidGraphic);
    EXPECT_EQ(MessageOfLoad(path), "Bitmap image is not valid");
    EXPECT_EQ(MessageOfLoad(Write("empty.bmp", {})), "Bitmap image is not valid");
}

TEST_F(BmpFile, AMissingFileCannotBeOpened) {
    fs::path path = folder_ / "missing.bmp";
    EXPECT_THROW(LoadBmpFile(path), EFOpenError);
    EXPECT_EQ(MessageOfLoad(path), "Cannot open file \"" + path.string() + "\"");
}

TEST_F(BmpFile, AFolderNamedLikeABitmapCannotBeRead) {
    // Stands for any file the system will not let us read.
    fs::create_directory(folder_ / "folder.bmp");
    EXPECT_THROW(LoadBmpFile(folder_ / "folder.bmp"), EFOpenError);
}

} // namespace
