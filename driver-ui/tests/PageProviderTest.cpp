// The page provider of the loaded plug-in: page count, the cursor walks, pages by index and by
// title, and the page description for a host that builds the page itself.
#include <gtest/gtest.h>
#include <climits>
#include "TestHost.h"

using namespace testhost;

namespace {

// Each test loads the plug-in with the usual resource libraries and hands it a sample record;
// every page handed out is kept so it can be destroyed.
class PageProvider : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(InstallResourceLibraries());
        plugin = std::make_unique<Plugin>();
        ASSERT_TRUE(plugin->Loaded());
        plugin->SetUISetting(&sample->Setting);
    }
    void TearDown() override {
        // Pages that never went into a sheet are destroyed here, while the plug-in that made them
        // is still loaded. Libraries are reinstalled afterwards because ReloadWithStringLibrary
        // replaces KavriSTR.DLL.
        for (HPROPSHEETPAGE page : pages) {
            DestroyPropertySheetPage(page);
        }
        plugin.reset();
        InstallResourceLibraries();
    }
    // Keeps a page handed out so that it is destroyed at the end.
    HPROPSHEETPAGE Keep(HPROPSHEETPAGE page) {
        // NULL is not kept, and the page is returned so a call can be wrapped in place.
        if (page != NULL) {
            pages.push_back(page);
        }
        return page;
    }
    // Reloads the plug-in with another string library in place of KavriSTR.DLL.
    void ReloadWithStringLibrary(const wchar_t* fileName) {
        // The plug-in is unloaded first; its libraries go with it, so the file is no longer held
        // when it is replaced.
        plugin.reset();
        ASSERT_TRUE(InstallDriverFile(BuiltTestFilePath(fileName), L"KavriSTR.DLL"));
        plugin = std::make_unique<Plugin>();
        ASSERT_TRUE(plugin->Loaded());
    }

    std::unique_ptr<SampleSetting> sample = MakeSample58mmSetting();
    std::unique_ptr<Plugin> plugin;
    std::vector<HPROPSHEETPAGE> pages;
};

TEST_F(PageProvider, HasOnePage) {
    EXPECT_EQ(plugin->GetPageCount(), 1u);
}

// One call of a cursor walk: Reset, GetNextPage, or GetNextPageOfType with a type.
struct Step {
    // givesPage is whether that call is expected to return a page; type is used only by
    // NextOfType.
    enum Kind { ResetCursor, Next, NextOfType } kind;
    int type;
    bool givesPage;
};

struct Walk {
    const char* name;
    std::vector<Step> steps;
};

class CursorWalk : public PageProvider, public ::testing::WithParamInterface<Walk> {};

TEST_P(CursorWalk, GivesThePageOnlyWhereTheCursorMeetsIt) {
    int number = 0;
    for (const Step& step : GetParam().steps) {
        ++number;
        if (step.kind == Step::ResetCursor) {
            // Reset returns 1, the page count, each time.
            EXPECT_EQ(plugin->Reset(), 1) << "step " << number;
            continue;
        }
        HPROPSHEETPAGE page = Keep(step.kind == Step::Next ? plugin->GetNextPage()
                                                           : plugin->GetNextPageOfType(step.type));
        EXPECT_EQ(page != NULL, step.givesPage) << "step " << number;
    }
}

constexpr Step R{Step::ResetCursor, 0, false};
constexpr Step NextPage{Step::Next, 0, true};
constexpr Step NoNextPage{Step::Next, 0, false};
constexpr Step OfType(int type, bool givesPage) {
    return {Step::NextOfType, type, givesPage};
}

// The cursor starts before the table, so nothing comes until Reset. With one page, a second Next
// gives none. GetNextPageOfType matches only the low byte against type 1 (0x101 matches), and a
// call with another type moves the cursor past the page anyway.
INSTANTIATE_TEST_SUITE_P(
    PageProvider, CursorWalk,
    ::testing::Values(Walk{"NextBeforeReset", {NoNextPage, NoNextPage}},
                      Walk{"OfTypeBeforeReset", {OfType(1, false)}},
                      Walk{"ResetThenNextThrice", {R, NextPage, NoNextPage, NoNextPage}},
                      Walk{"ResetStartsAgain", {R, NextPage, NoNextPage, R, NextPage}},
                      Walk{"TypeOne", {R, OfType(1, true), OfType(1, false)}},
                      Walk{"OnlyTheLowByteOfTheTypeCounts", {R, OfType(0x101, true)}},
                      Walk{"OtherType", {R, OfType(2, false)}},
                      Walk{"AnotherTypePassesThePageForGood",
                           {R, OfType(2, false), OfType(1, false)}},
                      Walk{"TypeAfterNext", {R, NextPage, OfType(1, false)}}),
    [](const auto& info) { return std::string(info.param.name); });

// Index 0 builds a new page on each call, so two calls give two distinct handles.
TEST_F(PageProvider, EveryPageAtIndexZeroIsANewPage) {
    HPROPSHEETPAGE first = Keep(plugin->GetPageAtIndex(0));
    HPROPSHEETPAGE second = Keep(plugin->GetPageAtIndex(0));
    EXPECT_NE(first, nullptr);
    EXPECT_NE(second, nullptr);
    EXPECT_NE(first, second);
}

TEST_F(PageProvider, IndexesOutsideTheTableGiveNoPage) {
    // Only index 0 exists; negative numbers and both ends of int give no page.
    for (int index : {1, 2, -1, INT_MIN, INT_MAX}) {
        EXPECT_EQ(Keep(plugin->GetPageAtIndex(index)), nullptr) << index;
    }
}

// The title must match exactly: a change in case, a prefix, an empty string or null all give no
// page.
TEST_F(PageProvider, ThePageIsFoundByItsExactTitle) {
    EXPECT_NE(Keep(plugin->GetPageAtTitle(PageTitle)), nullptr);
    EXPECT_EQ(Keep(plugin->GetPageAtTitle(L"KAVRI 打印设置")), nullptr);
    EXPECT_EQ(Keep(plugin->GetPageAtTitle(L"kavri 打印设置")), nullptr);
    EXPECT_EQ(Keep(plugin->GetPageAtTitle(L"Kavri")), nullptr);
    EXPECT_EQ(Keep(plugin->GetPageAtTitle(L"")), nullptr);
    EXPECT_EQ(Keep(plugin->GetPageAtTitle(nullptr)), nullptr);
}

// What GetDlgInfomation hands back, with sentinels where nothing is written.
struct PageDescription {
    // index is both input and output. The other fields start as sentinels so a write of any one of
    // them can be seen.
    int index;
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(0x1234);
    WCHAR title[80];
    int icon = -7;
    DLGPROC procedure = nullptr;

    explicit PageDescription(int i) : index(i) {
        for (WCHAR& c : title) {
            c = L'#';
        }
    }
    // The dialog procedure is the return value; the index, instance, title and icon come back
    // through the pointers.
    void FetchFrom(const Plugin& plugin) {
        procedure = plugin.GetDlgInfomation(&index, &instance, title, &icon);
    }
};

// With UNCHANGED_REFCOUNT no FreeLibrary is needed; an address in no module leaves NULL.
HMODULE ModuleOf(const void* address) {
    HMODULE module = NULL;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<LPCWSTR>(address), &module);
    return module;
}

TEST_F(PageProvider, DescribesPageZeroForAHostThatBuildsIt) {
    PageDescription page(0);
    page.FetchFrom(*plugin);
    // Index 0 is given back as 101, the dialog resource that the sheet test looks up by the same
    // number.
    EXPECT_EQ(page.index, 101);
    EXPECT_EQ(page.instance, plugin->Module());
    EXPECT_STREQ(page.title, PageTitle);
    // The title is written only up to its terminator.
    EXPECT_EQ(page.title[lstrlenW(PageTitle) + 1], L'#'); // nothing past the terminator
    EXPECT_EQ(page.icon, 130);
    ASSERT_NE(page.procedure, nullptr);
    EXPECT_EQ(ModuleOf(reinterpret_cast<const void*>(page.procedure)), plugin->Module());
}

TEST_F(PageProvider, DescribesNothingForAnIndexOutsideTheTable) {
    // For any index outside the table, every output keeps its sentinel and no procedure is
    // returned; a null index pointer also gives null.
    for (int index : {1, -1, INT_MIN}) {
        PageDescription page(index);
        page.FetchFrom(*plugin);
        EXPECT_EQ(page.procedure, nullptr) << index;
        EXPECT_EQ(page.index, index);
        EXPECT_EQ(page.instance, reinterpret_cast<HINSTANCE>(0x1234));
        EXPECT_EQ(page.title[0], L'#');
        EXPECT_EQ(page.icon, -7);
    }
    HINSTANCE instance = NULL;
    WCHAR title[64];
    int icon = 0;
    EXPECT_EQ(plugin->GetDlgInfomation(nullptr, &instance, title, &icon), nullptr);
}

TEST_F(PageProvider, APercentTitleArrivesUnchangedAndCutTo63Characters) {
    ReloadWithStringLibrary(L"KavriSTRPercent.DLL");
    const std::wstring full =
        L"100% %s %d %1 %%n Kavri page title that is longer than sixty-three characters";
    // The title is taken as loaded, with no % expansion, into a 64-character buffer, so 63
    // characters and the terminator remain.
    const std::wstring cut = full.substr(0, 63);
    PageDescription page(0);
    page.FetchFrom(*plugin);
    EXPECT_EQ(std::wstring(page.title), cut);
    // The title is compared as loaded, cut included.
    EXPECT_NE(Keep(plugin->GetPageAtTitle(cut.c_str())), nullptr);
    // Matching uses the cut title, so the full string no longer finds the page.
    EXPECT_EQ(Keep(plugin->GetPageAtTitle(full.c_str())), nullptr);
}

TEST_F(PageProvider, AMissingTitleIsEmptyAndMatchesNothing) {
    ReloadWithStringLibrary(L"KavriSTRUntitled.DLL");
    PageDescription page(0);
    // A missing string gives an empty title, but index 0 still builds; the empty title matches no
    // search, not even "".
    page.FetchFrom(*plugin);
    EXPECT_STREQ(page.title, L"");
    EXPECT_EQ(page.index, 101);
    EXPECT_NE(Keep(plugin->GetPageAtIndex(0)), nullptr);
    EXPECT_EQ(Keep(plugin->GetPageAtTitle(L"")), nullptr);
    EXPECT_EQ(Keep(plugin->GetPageAtTitle(L"Not the title")), nullptr);
}

TEST_F(PageProvider, ASheetShowsThePageWithItsTitleIconAndHelp) {
    if (FindResourceW(plugin->Module(), MAKEINTRESOURCEW(101), RT_DIALOG) == NULL) {
        GTEST_SKIP() << "this build of the plug-in has no dialog 101 yet";
    }
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    MessageBoxWatcher boxes;
    HPROPSHEETPAGE page = plugin->GetPageAtIndex(0); // the sheet takes it over
    ASSERT_NE(page, nullptr);
    PROPSHEETHEADERW header = {};
    header.dwSize = sizeof(header);
    header.dwFlags = PSH_MODELESS | PSH_HASHELP;
    header.pszCaption = L"Kavri 58";
    header.nPages = 1;
    header.phpage = &page;
    // PSH_MODELESS makes PropertySheetW return the sheet's window instead of running a modal loop,
    // so the tab can be inspected.
    HWND sheet = reinterpret_cast<HWND>(PropertySheetW(&header));
    ASSERT_NE(sheet, nullptr);

    HWND tab = PropSheet_GetTabControl(sheet);
    WCHAR text[80] = L"";
    TCITEMW item = {};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = text;
    item.cchTextMax = 80;
    item.iImage = -1;
    ASSERT_TRUE(TabCtrl_GetItem(tab, 0, &item));
    EXPECT_STREQ(text, PageTitle);
    EXPECT_GE(item.iImage, 0); // the page's icon
    EXPECT_EQ(ImageList_GetImageCount(TabCtrl_GetImageList(tab)), 1);
    // The Help button is enabled, which the page's help flag allows along with the header's
    // PSH_HASHELP.
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(sheet, IDHELP)));
    DestroyWindow(sheet);
}

TEST_F(PageProvider, SetUISettingGivesBackItsArgument) {
    auto other = MakeSample58mmSetting();
    // Returns its argument, null included.
    EXPECT_EQ(plugin->SetUISetting(&other->Setting), &other->Setting);
    EXPECT_EQ(plugin->SetUISetting(nullptr), nullptr);
}

TEST_F(PageProvider, PagesNeedNoRecord) {
    // A host that never set a record still gets its pages; nothing reads the record until the
    // page is shown.
    plugin->SetUISetting(nullptr);
    // The record is cleared, and index, title and cursor walk still give pages.
    EXPECT_NE(Keep(plugin->GetPageAtIndex(0)), nullptr);
    EXPECT_NE(Keep(plugin->GetPageAtTitle(PageTitle)), nullptr);
    plugin->Reset();
    EXPECT_NE(Keep(plugin->GetNextPage()), nullptr);
}

} // namespace
