// The settings file "Kavri.set" in the driver's "3" folder: reading with its defaults, writing in
// place, and the cases in which the file cannot be opened.
#include <gtest/gtest.h>
#include <cstring>
#include <vector>
#include "SettingsFile.h"
#include "TestHost.h"

using namespace testhost;

namespace {

std::wstring SettingsPath() {
    return DriverLibraryFolder() + L"\\Kavri.set";
}

// Replaces the whole file with exactly these bytes, allowing no sharing while the file is open. It
// returns true only when every byte was written.
bool WriteRaw(const std::vector<BYTE>& bytes) {
    HANDLE file = CreateFileW(SettingsPath().c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, NULL);
    CloseHandle(file);
    return ok && written == bytes.size();
}

// The file's bytes; empty with exists false when it is not there.
std::vector<BYTE> ReadRaw(bool* exists = nullptr) {
    // Read and write sharing let this open succeed even while another handle holds the file for
    // writing.
    HANDLE file =
        CreateFileW(SettingsPath().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (exists != nullptr) {
        *exists = file != INVALID_HANDLE_VALUE;
    }
    std::vector<BYTE> bytes;
    if (file == INVALID_HANDLE_VALUE) {
        return bytes;
    }
    BYTE chunk[64];
    DWORD read = 0;
    // Reads in 64-byte chunks until ReadFile fails or returns zero bytes at end of file.
    while (ReadFile(file, chunk, sizeof(chunk), &read, NULL) && read > 0) {
        bytes.insert(bytes.end(), chunk, chunk + read);
    }
    CloseHandle(file);
    return bytes;
}

// Byte i is 0x11 × (i + 1), truncated to 8 bits: 0x11, 0x22 … 0xFF at i = 14, then 0x10 at i = 15.
// The bytes are nonzero and distinct within each run of fifteen, so a shifted read shows.
std::vector<BYTE> Pattern(size_t size) {
    std::vector<BYTE> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<BYTE>(0x11 * (i + 1));
    }
    return bytes;
}

// The record's bytes in memory order, for comparing byte for byte with the file.
std::vector<BYTE> BytesOf(const SettingsFileRecord& record) {
    const BYTE* p = reinterpret_cast<const BYTE*>(&record);
    return std::vector<BYTE>(p, p + sizeof(record));
}

void ExpectDefaults(const SettingsFileRecord& record) {
    EXPECT_EQ(record.FirstValue, 1);
    EXPECT_EQ(record.SecondValue, 0);
    EXPECT_EQ(record.ThirdValue, 0);
}

class SettingsFile : public ::testing::Test {
  protected:
    // A folder left at the settings path is removed first, because deleting the file does not
    // remove a directory and RemoveDriverFile would then fail.
    void SetUp() override {
        RemoveDirectoryW(SettingsPath().c_str());
        ASSERT_TRUE(RemoveDriverFile(L"Kavri.set"));
    }
    void TearDown() override {
        RemoveDirectoryW(SettingsPath().c_str());
        RemoveDriverFile(L"Kavri.set");
    }
    // The record starts at 9, 9, 9 so that a read leaving it untouched can be told apart from one
    // that sets the defaults.
    SettingsFileRecord record = {9, 9, 9};
};

TEST_F(SettingsFile, AMissingFileIsCreatedEmptyAndReadsAsDefaults) {
    // Reading a missing file succeeds, yields the defaults, and leaves an empty file behind.
    EXPECT_TRUE(ReadSettingsFile(&record));
    ExpectDefaults(record);
    bool exists = false;
    EXPECT_TRUE(ReadRaw(&exists).empty());
    EXPECT_TRUE(exists);
}

TEST_F(SettingsFile, AShortFileReadsAsDefaultsOnly) {
    // Five bytes are fewer than the record needs, so the read gives the defaults and the file is
    // left as it was.
    ASSERT_TRUE(WriteRaw(Pattern(5)));
    EXPECT_TRUE(ReadSettingsFile(&record));
    ExpectDefaults(record);
    EXPECT_EQ(ReadRaw(), Pattern(5));
}

TEST_F(SettingsFile, ALongerFileIsReadAndWrittenInItsFirstTwelveBytes) {
    ASSERT_TRUE(WriteRaw(Pattern(20)));
    EXPECT_TRUE(ReadSettingsFile(&record));
    const std::vector<BYTE> pattern = Pattern(20);
    // The record takes the first twelve pattern bytes, 0x11 through 0xCC.
    EXPECT_EQ(BytesOf(record), std::vector<BYTE>(pattern.begin(), pattern.begin() + 12));

    EXPECT_TRUE(WriteSettingsFile({7, -8, 0x01020304}));
    std::vector<BYTE> expected = pattern;
    // The values are stored little-endian: 7 becomes 07 00 00 00, -8 becomes F8 FF FF FF, and
    // 0x01020304 becomes 04 03 02 01. Bytes 12 to 19 keep the pattern.
    const BYTE values[12] = {7, 0, 0, 0, 0xF8, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1};
    std::memcpy(expected.data(), values, 12);
    EXPECT_EQ(ReadRaw(), expected);
}

TEST_F(SettingsFile, AWriteCreatesAMissingFileOfTwelveBytes) {
    EXPECT_TRUE(WriteSettingsFile({0x01020304, -1, 5}));
    const std::vector<BYTE> expected = {4, 3, 2, 1, 0xFF, 0xFF, 0xFF, 0xFF, 5, 0, 0, 0};
    EXPECT_EQ(ReadRaw(), expected);

    SettingsFileRecord back = {};
    EXPECT_TRUE(ReadSettingsFile(&back));
    EXPECT_EQ(BytesOf(back), expected);
}

TEST_F(SettingsFile, InitGivesTheDefaults) {
    EXPECT_TRUE(InitSettingsFileRecord(&record));
    ExpectDefaults(record);
}

TEST_F(SettingsFile, AFolderInPlaceOfTheFileGivesDefaultsAndRefusesWrites) {
    // Stands for a file that cannot be created or opened (the tests run as root, so permission
    // bits would not stop them).
    ASSERT_TRUE(CreateDirectoryW(SettingsPath().c_str(), NULL));
    // The read still reports success with the defaults, and the write fails without replacing the
    // folder.
    EXPECT_TRUE(ReadSettingsFile(&record));
    ExpectDefaults(record);
    EXPECT_FALSE(WriteSettingsFile({7, 8, 9}));
    const DWORD attributes = GetFileAttributesW(SettingsPath().c_str());
    EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST_F(SettingsFile, AFileOpenForWritingElsewhereGivesDefaultsAndRefusesWrites) {
    ASSERT_TRUE(WriteRaw(Pattern(12)));
    // While this handle is open, the test expects reads to give the defaults, writes to fail, and
    // the file's twelve bytes to stay unchanged.
    HANDLE writer =
        CreateFileW(SettingsPath().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(ReadSettingsFile(&record));
    ExpectDefaults(record);
    EXPECT_FALSE(WriteSettingsFile({7, 8, 9}));
    CloseHandle(writer);
    EXPECT_EQ(ReadRaw(), Pattern(12));
}

TEST_F(SettingsFile, WithoutTheDriverFolderNothingIsCreated) {
    // The "3" folder moved aside: the path leads nowhere, so nothing can be created there.
    const std::wstring folder = DriverLibraryFolder();
    // The folder path is taken once before the move, because calling DriverLibraryFolder
    // afterwards would recreate the folder. A leftover aside folder is removed first, which works
    // only if it is empty.
    const std::wstring aside = folder + L".aside";
    RemoveDirectoryW(aside.c_str());
    ASSERT_TRUE(MoveFileW(folder.c_str(), aside.c_str()));
    EXPECT_TRUE(ReadSettingsFile(&record));
    // Both checks come before the move back, since that move brings the folder back and would hide
    // whether the read or write had created it.
    const bool folderAppeared = GetFileAttributesW(folder.c_str()) != INVALID_FILE_ATTRIBUTES;
    const BOOL written = WriteSettingsFile({7, 8, 9});
    const bool folderAppearedAfterWrite =
        GetFileAttributesW(folder.c_str()) != INVALID_FILE_ATTRIBUTES;
    ASSERT_TRUE(MoveFileW(aside.c_str(), folder.c_str()));
    ExpectDefaults(record);
    EXPECT_FALSE(folderAppeared);
    EXPECT_FALSE(written);
    EXPECT_FALSE(folderAppearedAfterWrite);
}

} // namespace
