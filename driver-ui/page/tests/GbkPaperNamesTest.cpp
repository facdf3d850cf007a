// Paper names that the host gives in the ANSI code page 936 (GBK), with double-byte characters,
// reach the paper-size list, the paper match and the mode description as the same characters.
// Run under a Chinese (PRC) locale, where Wine's ANSI code page is 936.
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include "PageIds.h"
#include "PageSheet.h"
#include "PageStrings.h"

namespace {

// "热敏纸卷 58 x 297" and "小票 58 x 210" in GBK.
const char ThermalRollGbk[] = "\xC8\xC8\xC3\xF4\xD6\xBD\xBE\xED 58 x 297";
const char ReceiptGbk[] = "\xD0\xA1\xC6\xB1 58 x 210";
// Fifteen double-byte characters and a digit fill the 31 bytes a name may have.
const char LongGbk[] = "\xC8\xC8\xC3\xF4\xD6\xBD\xBE\xED\xC8\xC8\xC3\xF4\xD6\xBD\xBE\xED"
                       "\xC8\xC8\xC3\xF4\xD6\xBD\xBE\xED\xC8\xC8\xC3\xF4\xD6\xBD"
                       "1";

TEST(GbkPaperNames, DoubleByteNamesShowAndMatch) {
    ASSERT_EQ(GetACP(), 936u) << "this test needs a Chinese (PRC) locale";
    auto sample = testhost::MakeSample58mmSetting();
    std::memset(sample->Papers, 0, sizeof sample->Papers);
    std::strcpy(sample->Papers[0].Name, ThermalRollGbk);
    std::strcpy(sample->Papers[1].Name, ReceiptGbk);
    static_assert(sizeof LongGbk == 32);
    std::memcpy(sample->Papers[2].Name, LongGbk, sizeof LongGbk);
    SetFormName(sample->Setting, L"小票 58 x 210");
    sample->Setting.DevMode.SavePaper = 0;

    PageSheet page(sample->Setting);
    ASSERT_TRUE(page.Shown());
    ASSERT_EQ(page.ItemCount(IDC_PAPER_SIZE), 3);
    EXPECT_EQ(page.ItemText(IDC_PAPER_SIZE, 0), L"热敏纸卷 58 x 297");
    EXPECT_EQ(page.ItemText(IDC_PAPER_SIZE, 1), L"小票 58 x 210");
    EXPECT_EQ(page.ItemText(IDC_PAPER_SIZE, 2), L"热敏纸卷热敏纸卷热敏纸卷热敏纸1");
    EXPECT_EQ(page.Selection(IDC_PAPER_SIZE), 1);
    EXPECT_FALSE(page.Ticked(IDC_CUSTOM_PAPER));
    EXPECT_EQ(page.Text(IDC_MODE_TEXT),
              std::wstring(PageString[IDS_PAGE_MODE]) + L",纸张大小:小票 58 x 210");
}

} // namespace
