#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include "Events.h"
#include "Form.h"

// The program's application object: its title, its forms, the message loop and the boxes that
// belong to the application rather than to one window.
class TApplication {
  public:
    // Until a title is set: the program file's name up to its first full stop, every letter
    // after the first in lower case. It names the error boxes.
    std::wstring Title() const;
    void SetTitle(std::wstring title) { FTitle = std::move(title); }

    // The first form created becomes the main form; closing it ends the message loop.
    template <class T> void CreateForm(T*& reference);
    TForm* MainForm() const { return FMainForm; }

    // Shows the main form, dispatches messages until the main form has been closed, then destroys
    // every form (each runs its destroy event).
    void Run();
    // Ends the message loop at the next turn.
    void Terminate();

    // A modal message box owned by the application.
    int MessageBox(const std::wstring& text, const std::wstring& caption, UINT flags);
    // The default error box: the error's message with a full stop added, captioned with the title.
    void ShowException(const std::exception& error);

  private:
    HWND Owner() const;
    void DestroyForms();

    std::wstring FTitle;
    TForm* FMainForm = nullptr;
    std::vector<FormPtr<TForm>> FForms;
};

extern TApplication Application;

template <class T> void TApplication::CreateForm(T*& reference) {
    FormPtr<T> form = TForm::Create<T>();
    reference = form.get();
    if (!FMainForm)
        FMainForm = reference;
    FForms.emplace_back(form.release());
}
