#pragma once

#include "Control.h"

// A push button with a caption; a click runs OnClick. Without a height it takes the usual 25.
class TButtonControl : public TControl {
  public:
    static constexpr int kDefaultHeight = 25;

    TButtonControl(TWinControl* parent, std::wstring name, TBounds bounds,
                   const std::wstring& caption);

    TNotifyEvent OnClick;
    // As the user's click.
    void Click();

    void Notify(WORD code) override;
};

// The three kinds of push button of the window; they differ only in the toolkit they stand for.
class TButton : public TButtonControl {
  public:
    using TButtonControl::TButtonControl;
};
class TRzButton : public TButtonControl {
  public:
    using TButtonControl::TButtonControl;
};
// A bit button carries no glyph here, so it is drawn as a push button.
class TRzBitBtn : public TButtonControl {
  public:
    using TButtonControl::TButtonControl;
};
