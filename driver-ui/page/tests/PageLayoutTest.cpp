// The page for the sample record in its property sheet, as the demo shows it, on Chinese (PRC)
// Windows: the sheet holds the page window, the page window holds every control, and the maker's
// address shows whole on its button. Run as on Chinese (PRC) Windows, where the sheet's font gives
// the page the room its template asks for.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "PageIds.h"
#include "SamplePageTest.h"

namespace {

// Dialog 101 has 38 controls, and for the sample record every one of them is shown.
constexpr int PageControls = 38;

// Wine's flat push button draws a two-pixel frame and, while it has the focus, a dotted rectangle
// just inside that; it centres the caption over the whole button without clipping it to the frame,
// so a caption that shows whole leaves these pixels clear on each side.
constexpr int ButtonEdge = 3;

RECT ClientOnScreen(HWND window) {
    RECT rect;
    GetClientRect(window, &rect);
    MapWindowPoints(window, NULL, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

RECT WindowOnScreen(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    return rect;
}

bool Holds(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Rectangles and controls as a failure names them; googletest writes wide text as UTF-8.
std::wstring Describe(const RECT& rect) {
    return std::to_wstring(rect.left) + L"," + std::to_wstring(rect.top) + L" to " +
           std::to_wstring(rect.right) + L"," + std::to_wstring(rect.bottom);
}

std::wstring Describe(HWND control) {
    WCHAR text[64] = L"";
    GetWindowTextW(control, text, 64);
    return std::to_wstring(GetDlgCtrlID(control)) + L" \"" + text + L"\" at " +
           Describe(WindowOnScreen(control));
}

class PageLayout : public SamplePageTest {
  protected:
    void SetUp() override { ASSERT_TRUE(Show().Shown()); }
};

TEST_F(PageLayout, SheetHoldsThePageWindow) {
    const RECT sheet = ClientOnScreen(sheet_->Sheet());
    const RECT page = WindowOnScreen(sheet_->Page());
    EXPECT_TRUE(Holds(sheet, page))
        << "page window " << Describe(page) << ", sheet's client area " << Describe(sheet);
}

TEST_F(PageLayout, PageWindowHoldsEveryControl) {
    const RECT page = ClientOnScreen(sheet_->Page());
    int shown = 0;
    std::wstring outside;
    for (HWND control = GetWindow(sheet_->Page(), GW_CHILD); control != NULL;
         control = GetWindow(control, GW_HWNDNEXT)) {
        if ((GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) == 0) {
            continue;
        }
        ++shown;
        if (!Holds(page, WindowOnScreen(control))) {
            outside += L"\n  " + Describe(control);
        }
    }
    EXPECT_EQ(shown, PageControls);
    EXPECT_TRUE(outside.empty()) << "outside the page window at " << Describe(page) << ":"
                                 << outside;
}

TEST_F(PageLayout, MakerAddressFitsItsButton) {
    HWND button = sheet_->Item(IDC_MAKER_LINK);
    const std::wstring caption = sheet_->Text(IDC_MAKER_LINK);
    HDC dc = GetDC(button);
    HGDIOBJ oldFont =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0)));
    SIZE extent = {};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
    SelectObject(dc, oldFont);
    ReleaseDC(button, dc);
    RECT client;
    GetClientRect(button, &client);
    EXPECT_LE(extent.cx, client.right - 2 * ButtonEdge)
        << caption << " on a button " << client.right << " pixels wide";
}

} // namespace
