/*
 * Routes every message box through one process-wide watcher, kept in a function-local static so
 * that it exists from its first use.
 */
#include "MessageBoxes.h"

namespace {
MessageBoxWatcher& Watcher() {
    static MessageBoxWatcher watcher;
    return watcher;
}
} // namespace

int ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT style) {
    // An empty watcher tests false, and then the real box is shown.
    if (Watcher())
        return Watcher()(owner, text, caption, style);
    return MessageBoxW(owner, text.c_str(), caption.c_str(), style);
}

void SetMessageBoxWatcher(MessageBoxWatcher watcher) {
    Watcher() = std::move(watcher);
}
