// The apply callback of the loaded plug-in: when it acts, what it copies into the host's record,
// and the DEVMODE it merges into the output buffer, checked byte by byte.
#include <gtest/gtest.h>
#include <cstring>
#include "TestHost.h"

using namespace testhost;

namespace {

// Filler for the output buffer before every call, so any byte the callback writes shows up as a
// value other than this one, which FirstTouched then finds.
constexpr BYTE Untouched = 0xEE;
// Preset into param.Result; finding it still there after a call shows the callback never set a
// result.
constexpr ULONG_PTR ResultSentinel = 0x5EED;

const BYTE* Bytes(const void* p) {
    return static_cast<const BYTE*>(p);
}

// Offset of the first byte in [from, to) that is not Untouched, or -1.
int FirstTouched(const BYTE* buffer, size_t from, size_t to) {
    // Scans the half-open range [from, to). For example, FirstTouched(out, 1064, 1600) gives -1
    // when nothing past the record's block was written.
    for (size_t i = from; i < to; ++i) {
        if (buffer[i] != Untouched) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Each test gets a freshly loaded plug-in and two separate sample records. current is handed to
// the plug-in by SetUISetting and is the source. target reaches the callback through UserData and
// is where the copy goes. The output buffer is filled with Untouched, and the parameter block is
// ready for an APPLYNOW call.
class ApplyCallback : public ::testing::Test {
  protected:
    // The resource libraries must be in place before Plugin is built, since loading fails without
    // them; the callback is fetched only once the load is asserted.
    void SetUp() override {
        ASSERT_TRUE(InstallResourceLibraries());
        plugin = std::make_unique<Plugin>();
        ASSERT_TRUE(plugin->Loaded());
        callback = plugin->GetDOCUICallBack();
        ASSERT_NE(callback, nullptr);

        // The page's record and the callback's record differ in every byte of the block.
        current->Setting.DevMode.Public.dmSpecVersion = 0x0300;
        // The private fields of the source are set as well, so the byte comparison of the whole
        // block also covers the driver's own part.
        current->Setting.DevMode.Public.dmDriverVersion = 0x0102;
        current->Setting.DevMode.PrintMethod = 1;
        current->Setting.DevMode.OpenDrawerAfterPrint = 1;
        std::memset(&target->Setting.DevMode, 0x3C, sizeof(DriverDevMode));
        // Every byte of the buffer starts as Untouched, so later scans can tell which bytes the
        // merge wrote.
        std::memset(out, Untouched, sizeof(out));
        // The callback finds its output buffer through the record it is given, so target must
        // point at out.
        target->Setting.OutDevMode = OutDevMode();
        // The callback reads the plug-in's current record at call time; tests that swap or clear
        // it call SetUISetting again.
        plugin->SetUISetting(&current->Setting);

        // Zeroing first leaves every field not set below at 0; APPLYNOW is the one reason that
        // makes the callback act.
        std::memset(&param, 0, sizeof(param));
        param.cbSize = sizeof(param);
        param.Reason = CPSUICB_REASON_APPLYNOW;
        param.UserData = reinterpret_cast<ULONG_PTR>(&target->Setting);
        param.Result = ResultSentinel;
    }

    // Views the byte buffer as a DEVMODEW; alignas(4) on out keeps its WORD and DWORD fields
    // aligned.
    DEVMODEW* OutDevMode() { return reinterpret_cast<DEVMODEW*>(out); }
    const BYTE* Source() const { return Bytes(&current->Setting.DevMode); }
    LONG Call() { return callback(&param); }

    // Nothing at all was written: result, the callback's record and the output buffer.
    void ExpectNothingWritten(const SampleSetting& targetBefore) {
        // Checks the whole SampleSetting, not only the DevMode block, so a change to ModeFlags or
        // any pointer would also fail.
        EXPECT_EQ(param.Result, ResultSentinel);
        EXPECT_EQ(std::memcmp(target.get(), &targetBefore, sizeof(SampleSetting)), 0);
        EXPECT_EQ(FirstTouched(out, 0, sizeof(out)), -1);
    }

    std::unique_ptr<Plugin> plugin;
    _CPSUICALLBACK callback = nullptr;
    // Two separate allocations give source and target different addresses;
    // OnItsOwnRecordOnlyMerges points both at current.
    std::unique_ptr<SampleSetting> current = MakeSample58mmSetting();
    std::unique_ptr<SampleSetting> target = MakeSample58mmSetting();
    // 1600 bytes is larger than the 1064-byte block, so the scans can show that nothing past the
    // merged size was written.
    alignas(4) BYTE out[1600];
    CPSUICBPARAM param;
};

TEST_F(ApplyCallback, ActsOnlyOnApplyNow) {
    const SampleSetting before = *target;
    // The list leaves out 6, which is CPSUICB_REASON_APPLYNOW. 0x106 carries that value in its low
    // byte and still gets no action, so the whole WORD is compared.
    for (WORD reason : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 0x106, 0xFFFF}) {
        param.Reason = reason;
        EXPECT_EQ(Call(), CPSUICB_ACTION_NONE) << reason;
        ExpectNothingWritten(before);
    }
}

TEST_F(ApplyCallback, ActsOnlyWhenTheRecordAsksForAnOutputDevMode) {
    // Every flag except ModeFillOutDevMode is set, so that one bit alone gates the merge.
    target->Setting.ModeFlags = static_cast<BYTE>(~ModeFillOutDevMode);
    SampleSetting before = *target;
    EXPECT_EQ(Call(), CPSUICB_ACTION_NONE);
    ExpectNothingWritten(before);

    // With all flags on but no output buffer, the callback still does nothing.
    target->Setting.ModeFlags = 0xFF;
    target->Setting.OutDevMode = nullptr;
    before = *target;
    EXPECT_EQ(Call(), CPSUICB_ACTION_NONE);
    ExpectNothingWritten(before);
}

TEST_F(ApplyCallback, DoesNothingWithoutARecord) {
    const SampleSetting before = *target;
    plugin->SetUISetting(nullptr);
    EXPECT_EQ(Call(), CPSUICB_ACTION_NONE);
    ExpectNothingWritten(before);

    plugin->SetUISetting(&current->Setting);
    // With no UserData there is no target record, so only Result and the buffer are checked.
    param.UserData = 0;
    EXPECT_EQ(Call(), CPSUICB_ACTION_NONE);
    EXPECT_EQ(param.Result, ResultSentinel);
    EXPECT_EQ(FirstTouched(out, 0, sizeof(out)), -1);
}

TEST_F(ApplyCallback, CopiesTheWholeBlockIntoAnotherRecordAndMergesIt) {
    const SampleSetting before = *target;
    EXPECT_EQ(Call(), CPSUICB_ACTION_ITEMS_APPLIED);
    EXPECT_EQ(param.Result, static_cast<ULONG_PTR>(CPSUI_OK));
    // All 1064 bytes of the page's block, private fields included; the rest stays the host's.
    EXPECT_EQ(std::memcmp(&target->Setting.DevMode, Source(), sizeof(DriverDevMode)), 0);
    // The fields before DevMode and those from PaperName on keep the host's values.
    EXPECT_EQ(std::memcmp(&target->Setting, &before.Setting, offsetof(UISetting, DevMode)), 0);
    EXPECT_EQ(std::memcmp(target->Setting.PaperName, before.Setting.PaperName,
                          sizeof(UISetting) - offsetof(UISetting, PaperName)),
              0);
    // No template: a byte copy, the source's own spec version included.
    EXPECT_EQ(std::memcmp(out, Source(), sizeof(DriverDevMode)), 0);
    // SetUp gave the source 0x0300 rather than DM_SPECVERSION (0x0401), so this value shows the
    // header was copied as bytes and not rewritten, as it is when a template is given.
    EXPECT_EQ(OutDevMode()->dmSpecVersion, 0x0300);
    EXPECT_EQ(FirstTouched(out, sizeof(DriverDevMode), sizeof(out)), -1);
}

TEST_F(ApplyCallback, OnItsOwnRecordOnlyMerges) {
    // UserData now names current, so current must carry the buffer pointer itself.
    current->Setting.OutDevMode = OutDevMode();
    param.UserData = reinterpret_cast<ULONG_PTR>(&current->Setting);
    const SampleSetting before = *current;
    EXPECT_EQ(Call(), CPSUICB_ACTION_ITEMS_APPLIED);
    // The record keeps every byte of its snapshot; only the output buffer receives the merge.
    EXPECT_EQ(std::memcmp(current.get(), &before, sizeof(SampleSetting)), 0);
    EXPECT_EQ(std::memcmp(out, Source(), sizeof(DriverDevMode)), 0);
}

// The callback reads whichever record was set last, not the one from SetUp.
TEST_F(ApplyCallback, FollowsTheLatestRecord) {
    auto replacement = MakeSample58mmSetting();
    // Two changes make replacement's block differ from current's, so a match with replacement
    // shows which record was read.
    replacement->Setting.DevMode.PageMode = 0;
    replacement->Setting.DevMode.DriverData[0] = 0x77;
    plugin->SetUISetting(&replacement->Setting);
    EXPECT_EQ(Call(), CPSUICB_ACTION_ITEMS_APPLIED);
    EXPECT_EQ(
        std::memcmp(&target->Setting.DevMode, &replacement->Setting.DevMode, sizeof(DriverDevMode)),
        0);
}

// A template caps the merge; the cases give the template's two sizes and driver version.
struct TemplateCase {
    // size, driverExtra and driverVersion go into the template's dmSize, dmDriverExtra and
    // dmDriverVersion; the expected fields are what the merge must leave in the output header.
    const char* name;
    WORD size;
    WORD driverExtra;
    WORD driverVersion;
    WORD expectedSize;
    WORD expectedExtra;
    WORD expectedDriverVersion;
};

class ApplyCallbackWithTemplate : public ApplyCallback,
                                  public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(ApplyCallbackWithTemplate, MergesWithinTheTemplatesSizes) {
    const TemplateCase& c = GetParam();
    // Zeroed, so only the three header fields set below can matter to the merge.
    DEVMODEW templ = {};
    templ.dmSize = c.size;
    templ.dmDriverExtra = c.driverExtra;
    templ.dmDriverVersion = c.driverVersion;
    target->Setting.TemplateDevMode = &templ;

    EXPECT_EQ(Call(), CPSUICB_ACTION_ITEMS_APPLIED);
    EXPECT_EQ(param.Result, static_cast<ULONG_PTR>(CPSUI_OK));

    const DEVMODEW* dest = OutDevMode();
    // With a template, the spec version is always rewritten to DM_SPECVERSION, unlike the byte
    // copy made without one.
    EXPECT_EQ(dest->dmSpecVersion, DM_SPECVERSION);
    EXPECT_EQ(dest->dmSize, c.expectedSize);
    EXPECT_EQ(dest->dmDriverExtra, c.expectedExtra);
    EXPECT_EQ(dest->dmDriverVersion, c.expectedDriverVersion);
    // The public part is the source's up to the merged size, header aside.
    const size_t header = offsetof(DEVMODEW, dmSpecVersion);
    const size_t afterHeader = offsetof(DEVMODEW, dmFields);
    const size_t publicEnd = c.expectedSize;
    // When the merged size is under 64, only that many bytes of the device name come from the
    // source.
    EXPECT_EQ(std::memcmp(out, Source(), publicEnd < header ? publicEnd : header), 0);
    if (publicEnd > afterHeader) {
        EXPECT_EQ(std::memcmp(out + afterHeader, Source() + afterHeader, publicEnd - afterHeader),
                  0);
    }
    // The private part is read from the source's own size and placed right behind.
    EXPECT_EQ(std::memcmp(out + publicEnd, Source() + PublicDevModeSize, c.expectedExtra), 0);
    // Taking SmallerPublicPart as an example, source bytes 220 to 1063 land at out offsets 212 to
    // 1055, so end is 1056. The scan starts at the later of end and 72, because the header bytes
    // are written even when end is smaller (as in EmptyTemplateCopiesNoByte, where end is 0).
    const size_t end = publicEnd + c.expectedExtra;
    EXPECT_EQ(FirstTouched(out, end > afterHeader ? end : afterHeader, sizeof(out)), -1);
    // Bytes between a short public part and the header must keep the filler.
    if (publicEnd < header) {
        EXPECT_EQ(FirstTouched(out, publicEnd, header), -1);
    }
}

// The sizes are the smaller of the template's and the source's (220 and 844). The driver version
// is the source's 0x0102 when the template's private size holds all 844 bytes, and the template's
// own when it holds fewer, as in the 100 and 0 cases.
INSTANTIATE_TEST_SUITE_P(
    ApplyCallback, ApplyCallbackWithTemplate,
    ::testing::Values(TemplateCase{"SmallerPublicPart", 212, 844, 0x0999, 212, 844, 0x0102},
                      TemplateCase{"EqualSizes", 220, 844, 0x0999, 220, 844, 0x0102},
                      TemplateCase{"LargerTemplate", 400, 2000, 0x0999, 220, 844, 0x0102},
                      TemplateCase{"SmallerPrivatePart", 220, 100, 0x0777, 220, 100, 0x0777},
                      TemplateCase{"NoPrivatePart", 220, 0, 0x0777, 220, 0, 0x0777},
                      TemplateCase{"EmptyTemplateCopiesNoByte", 0, 0, 0x0555, 0, 0, 0x0555}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
