/*
 * Holds the program's single application object. It derives the title from the program file's name
 * and runs the message loop, with dialog keyboard handling for the main form. Error boxes are
 * owned by the main form while it is visible, else by the active window. RunGuarded turns any
 * std::exception thrown by its work into that error box, so a failing handler does not end the
 * loop.
 */
#include "Application.h"

#include "AnsiText.h"
#include "MessageBoxes.h"

TApplication Application;

namespace {
std::wstring ProgramFileName() {
    // The buffer starts at MAX_PATH and doubles while the name fills it completely, because a full
    // buffer means the name was cut short.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring WithFullStop(std::wstring message) {
    if (!message.empty() && message.back() != L'.')
        message += L'.';
    return message;
}
} // namespace

std::wstring TApplication::Title() const {
    if (!FTitle.empty())
        return FTitle;
    std::wstring name = ProgramFileName();
    // Example: "PRINTER.EXE" gives "PRINTER", and lowering every letter after the first gives
    // "Printer".
    name = name.substr(0, name.find(L'.'));
    if (name.size() > 1)
        CharLowerBuffW(name.data() + 1, static_cast<DWORD>(name.size() - 1));
    return name;
}

void TApplication::Run() {
    if (FMainForm)
        RunGuarded([this] { FMainForm->Show(); });
    MSG message;
    // GetMessageW returns 0 after PostQuitMessage and -1 on an error; either ends the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Tab and the arrow keys move between the controls of the main form.
        if (FMainForm && IsDialogMessageW(FMainForm->Handle(), &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DestroyForms();
}

void TApplication::Terminate() {
    PostQuitMessage(0);
}

void TApplication::DestroyForms() {
    while (!FForms.empty())
        FForms.pop_back();
    FMainForm = nullptr;
}

HWND TApplication::Owner() const {
    if (FMainForm && IsWindowVisible(FMainForm->Handle()))
        return FMainForm->Handle();
    return GetActiveWindow();
}

int TApplication::MessageBox(const std::wstring& text, const std::wstring& caption, UINT flags) {
    return ShowMessageBox(Owner(), text, caption, flags);
}

void TApplication::ShowException(const std::exception& error) {
    MessageBox(WithFullStop(FromAnsi(error.what())), Title(), MB_OK | MB_ICONSTOP);
}

void RunGuarded(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Application.ShowException(error);
    }
}
