#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Control.h"
#include "Events.h"
#include "Hints.h"

// What becomes of a form that the user closes; the close event may change it.
enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

class TForm;
// Destroys a form the way the application does: its destroy event first, then the object.
struct FormDestroyer {
    void operator()(TForm* form) const;
};
template <class T> using FormPtr = std::unique_ptr<T, FormDestroyer>;

// A top-level window of fixed size: single border, title bar with the system menu and the
// minimise button, no maximise button, button-face background, and the default font of its
// controls ("MS Sans Serif", 8 points). Created hidden; Show shows it.
class TForm : public TWinControl {
  public:
    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TCloseEvent OnClose;
    TNotifyEvent OnDestroy;

    // Builds the form (its constructor lays out its controls), then runs its create event.
    template <class T> static FormPtr<T> Create();

    ~TForm() override;

    void SetClientSize(int width, int height);
    void SetPosition(int left, int top);
    SIZE ClientSize() const;

    // Runs the show event, then shows the window.
    void Show();
    // As the user's close: runs the close event; unless it answers caNone, the main form ends
    // the message loop and any other form hides.
    void Close();

    HFONT Font() const { return FFont; }
    THints& Hints() { return *FHints; }

  protected:
    TForm();
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    friend struct FormDestroyer;
    HFONT FFont = nullptr;
    std::unique_ptr<THints> FHints;
};

template <class T> FormPtr<T> TForm::Create() {
    FormPtr<T> form(new T());
    Fire(form->OnCreate, form.get());
    return form;
}
