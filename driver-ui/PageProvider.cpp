// The page table and the property-sheet pages made from it.
#include "PageProvider.h"
#include "ApplyCallback.h"
#include "ModuleGlobals.h"
#include "page/SettingsPage.h"
#include <cstddef>

namespace {

struct PageTableEntry {
    UINT DialogId;
    BYTE PageType;
    DLGPROC DialogProc;
};

const PageTableEntry PageTable[] = {
    {101, 1, SettingsPageDlgProc},
};
constexpr UINT PageTotal = sizeof(PageTable) / sizeof(PageTable[0]);

constexpr UINT PageTitleBase = 85; // string 85 + page index in the string library
constexpr int PageIconId = 130;    // icon in the image library
constexpr int TitleLength = 64;

// The page description in its 48-byte form, the one that ends with the header subtitle.
constexpr UINT PageDescriptionSize = offsetof(PROPSHEETPAGEW, pszHeaderSubTitle) + sizeof(LPCWSTR);
static_assert(PageDescriptionSize == 48);

// Loads the title of page index into title; empty when the string is missing. Returns its
// length.
int LoadPageTitle(UINT index, WCHAR (&title)[TitleLength]) {
    title[0] = L'\0';
    return LoadStringW(StringLibrary, PageTitleBase + index, title, TitleLength);
}

HPROPSHEETPAGE CreatePage(UINT index, const WCHAR* title) {
    PROPSHEETPAGEW page = {};
    page.dwSize = PageDescriptionSize;
    page.dwFlags = PSP_USEHICON | PSP_USETITLE | PSP_HASHELP;
    page.hInstance = ModuleInstance;
    page.pszTemplate = MAKEINTRESOURCEW(PageTable[index].DialogId);
    page.hIcon = LoadIconW(ImageLibrary, MAKEINTRESOURCEW(PageIconId));
    page.pszTitle = title;
    page.pfnDlgProc = PageTable[index].DialogProc;
    return CreatePropertySheetPageW(&page);
}

} // namespace

UINT WINAPI GetPageCount() {
    return PageTotal;
}

HPROPSHEETPAGE WINAPI GetPageAtIndex(int index) {
    const UINT i = static_cast<UINT>(index); // negative indexes fall out as large ones
    if (i >= PageTotal) {
        return NULL;
    }
    WCHAR title[TitleLength];
    LoadPageTitle(i, title);
    return CreatePage(i, title);
}

HPROPSHEETPAGE WINAPI GetPageAtTitle(const WCHAR* title) {
    if (title == NULL) {
        return NULL;
    }
    for (UINT i = 0; i < PageTotal; ++i) {
        WCHAR pageTitle[TitleLength];
        if (LoadPageTitle(i, pageTitle) > 0 && lstrcmpW(title, pageTitle) == 0) {
            return CreatePage(i, pageTitle);
        }
    }
    return NULL;
}

BOOL WINAPI Reset() {
    PageCursor = -1;
    return TRUE;
}

HPROPSHEETPAGE WINAPI GetNextPage() {
    ++PageCursor;
    return GetPageAtIndex(PageCursor);
}

HPROPSHEETPAGE WINAPI GetNextPageOfType(int pageType) {
    const BYTE type = static_cast<BYTE>(pageType);
    ++PageCursor;
    // Pages of another type are passed for good: the cursor stays behind them.
    while (static_cast<UINT>(PageCursor) < PageTotal && PageTable[PageCursor].PageType != type) {
        ++PageCursor;
    }
    return GetPageAtIndex(PageCursor);
}

DLGPROC WINAPI GetDlgInfomation(int* index, HINSTANCE* instance, WCHAR* title, int* iconId) {
    // An index beyond the table has no entry to describe: nothing is written.
    if (index == NULL || static_cast<UINT>(*index) >= PageTotal) {
        return NULL;
    }
    const UINT i = static_cast<UINT>(*index);
    *index = static_cast<int>(PageTable[i].DialogId);
    *instance = ModuleInstance;
    WCHAR pageTitle[TitleLength];
    LoadPageTitle(i, pageTitle);
    lstrcpynW(title, pageTitle, TitleLength);
    *iconId = PageIconId;
    return PageTable[i].DialogProc;
}

_CPSUICALLBACK WINAPI GetDOCUICallBack() {
    return DOCUICallBack;
}

UISetting* WINAPI SetUISetting(UISetting* setting) {
    CurrentSetting = setting;
    return setting;
}
