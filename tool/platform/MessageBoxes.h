#pragma once

#include <functional>
#include <string>

#include <windows.h>

// Every message box of the program is shown here, so that a test can watch the boxes (caption,
// text and style) and answer them instead of a user.
using MessageBoxWatcher = std::function<int(HWND owner, const std::wstring& text,
                                            const std::wstring& caption, UINT style)>;

// Shows a modal message box and returns the button pressed (IDOK, ...), or what the watcher
// answers while one is set.
int ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT style);

// Sets the watcher that answers the boxes in place of the user; an empty one shows them again.
void SetMessageBoxWatcher(MessageBoxWatcher watcher);
