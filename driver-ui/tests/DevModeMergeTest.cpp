// The DEVMODE merge and its part copy, called directly on buffers of known bytes.
#include <gtest/gtest.h>
#include <cstring>
#include "ApplyCallback.h"

namespace {

// A DEVMODE in a buffer larger than any case needs; every byte has a value of its own.
struct DevModeBuffer {
    // 1600 bytes holds the largest case, 220 + 844, with room to check that nothing is written
    // past it.
    alignas(4) BYTE bytes[1600];

    // Each byte is seed + 13·i. Buffers with seeds 1 and 2 differ at every offset (1, 14, 27…
    // against 2, 15, 28…), so any copied byte shows up in memcmp.
    DevModeBuffer(BYTE seed, WORD size, WORD driverExtra, WORD driverVersion) {
        for (size_t i = 0; i < sizeof(bytes); ++i) {
            bytes[i] = static_cast<BYTE>(seed + i * 13);
        }
        get()->dmSpecVersion = 0x0300;
        get()->dmDriverVersion = driverVersion;
        get()->dmSize = size;
        get()->dmDriverExtra = driverExtra;
    }
    // Views the bytes as a DEVMODEW so the header can be set and read.
    DEVMODEW* get() { return reinterpret_cast<DEVMODEW*>(bytes); }
};

// With no template and both sizes zero, nothing at all is written, not even the header, and the
// merge still reports success.
TEST(MergeDevMode, WithoutTemplateABothEmptySourceCopiesNothingAndSucceeds) {
    DevModeBuffer source(1, 0, 0, 0x0100);
    DevModeBuffer dest(2, 220, 844, 0x0200);
    const DevModeBuffer before = dest;
    EXPECT_TRUE(MergeDevMode(source.get(), nullptr, dest.get()));
    EXPECT_EQ(std::memcmp(dest.bytes, before.bytes, sizeof(dest.bytes)), 0);
}

TEST(MergeDevMode, WithoutTemplateCopiesBothPartsByteForByte) {
    DevModeBuffer source(1, 220, 300, 0x0100);
    DevModeBuffer dest(2, 100, 0, 0x0200);
    const DevModeBuffer before = dest;
    EXPECT_TRUE(MergeDevMode(source.get(), nullptr, dest.get()));
    // 520 is 220 + 300, the source's two parts. The copy also overwrites dest's own sizes of 100
    // and 0, and everything after offset 520 keeps dest's bytes.
    EXPECT_EQ(std::memcmp(dest.bytes, source.bytes, 520), 0);
    EXPECT_EQ(std::memcmp(dest.bytes + 520, before.bytes + 520, sizeof(dest.bytes) - 520), 0);
}

// An empty template writes only the header (DM_SPECVERSION, the template's driver version, and
// sizes of 0), leaves every other byte alone and returns false.
TEST(MergeDevMode, AnEmptyTemplateWritesOnlyTheHeaderAndFails) {
    DevModeBuffer source(1, 220, 844, 0x0100);
    DevModeBuffer templ(3, 0, 0, 0x0333);
    DevModeBuffer dest(2, 220, 844, 0x0200);
    const DevModeBuffer before = dest;
    EXPECT_FALSE(MergeDevMode(source.get(), templ.get(), dest.get()));
    EXPECT_EQ(dest.get()->dmSpecVersion, DM_SPECVERSION);
    EXPECT_EQ(dest.get()->dmDriverVersion, 0x0333);
    EXPECT_EQ(dest.get()->dmSize, 0);
    EXPECT_EQ(dest.get()->dmDriverExtra, 0);
    const size_t header = offsetof(DEVMODEW, dmSpecVersion);
    const size_t afterHeader = offsetof(DEVMODEW, dmFields);
    EXPECT_EQ(std::memcmp(dest.bytes, before.bytes, header), 0);
    EXPECT_EQ(std::memcmp(dest.bytes + afterHeader, before.bytes + afterHeader,
                          sizeof(dest.bytes) - afterHeader),
              0);
}

// The source's private size of 0 fits in the template's 0, so the driver version stays the
// source's 0x0100 and not the template's 0x0333.
TEST(MergeDevMode, ASourceWithoutPrivatePartKeepsItsDriverVersion) {
    DevModeBuffer source(1, 220, 0, 0x0100);
    DevModeBuffer templ(3, 0, 0, 0x0333);
    DevModeBuffer dest(2, 220, 844, 0x0200);
    EXPECT_FALSE(MergeDevMode(source.get(), templ.get(), dest.get()));
    EXPECT_EQ(dest.get()->dmDriverVersion, 0x0100);
}

// The result is min(220, 240) + min(844, 900) bytes copied. Only dmSpecVersion is rewritten; dest
// keeps its own driver version and both sizes.
TEST(CopyDevModeParts, KeepsTheDestinationsSizesAndBytesBeyondTheSource) {
    DevModeBuffer source(1, 220, 844, 0x0100);
    DevModeBuffer dest(2, 240, 900, 0x0200);
    const DevModeBuffer before = dest;
    EXPECT_EQ(CopyDevModeParts(source.get(), dest.get()), 220u + 844u);
    EXPECT_EQ(dest.get()->dmSpecVersion, DM_SPECVERSION);
    EXPECT_EQ(dest.get()->dmDriverVersion, 0x0200);
    EXPECT_EQ(dest.get()->dmSize, 240);
    EXPECT_EQ(dest.get()->dmDriverExtra, 900);
    EXPECT_EQ(std::memcmp(dest.bytes, source.bytes, offsetof(DEVMODEW, dmSpecVersion)), 0);
    EXPECT_EQ(std::memcmp(dest.bytes + 72, source.bytes + 72, 220 - 72), 0);
    // The public bytes from the source's size to the destination's own keep their values, and
    // the private part goes to the destination's own size.
    EXPECT_EQ(std::memcmp(dest.bytes + 220, before.bytes + 220, 20), 0);
    // The private part is read from the source's dmSize (220) and written at dest's dmSize (240).
    EXPECT_EQ(std::memcmp(dest.bytes + 240, source.bytes + 220, 844), 0);
    EXPECT_EQ(std::memcmp(dest.bytes + 240 + 844, before.bytes + 240 + 844, 900 - 844), 0);
}

// The public part is cut to dest's 156 bytes and the private part to its 10 bytes, which are read
// from source offset 220 and placed at 156, giving 166.
TEST(CopyDevModeParts, CopiesNoMoreThanTheDestinationHolds) {
    DevModeBuffer source(1, 220, 844, 0x0100);
    DevModeBuffer dest(2, 156, 10, 0x0200);
    const DevModeBuffer before = dest;
    EXPECT_EQ(CopyDevModeParts(source.get(), dest.get()), 156u + 10u);
    EXPECT_EQ(std::memcmp(dest.bytes + 156, source.bytes + 220, 10), 0);
    EXPECT_EQ(std::memcmp(dest.bytes + 166, before.bytes + 166, sizeof(dest.bytes) - 166), 0);
}

} // namespace
