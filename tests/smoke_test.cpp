/*
 * Checks that the environment can create and destroy a plain static window.
 */
#include <gtest/gtest.h>
#include <windows.h>

TEST(Smoke, WindowCanBeCreated) {
    HWND w = CreateWindowExW(0, L"STATIC", L"x", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, nullptr, nullptr,
                             nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    DestroyWindow(w);
}
