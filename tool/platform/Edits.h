#pragma once

#include "Control.h"

// A sunken text field without a length limit.
class TCustomEdit : public TControl {
  public:
    static constexpr int kDefaultHeight = 21;

  protected:
    TCustomEdit(TWinControl* parent, std::wstring name, TBounds bounds, const std::wstring& text,
                DWORD style);
};

// One line of text.
class TRzEdit : public TCustomEdit {
  public:
    TRzEdit(TWinControl* parent, std::wstring name, TBounds bounds, const std::wstring& text);
};

// One line of text; used without an edit mask, so it takes any text as an edit does.
class TRzMaskEdit : public TCustomEdit {
  public:
    TRzMaskEdit(TWinControl* parent, std::wstring name, TBounds bounds, const std::wstring& text);
};

// Lines of text, wrapped at the field's width; Enter starts a new line (CR LF in the text).
class TRzMemo : public TCustomEdit {
  public:
    TRzMemo(TWinControl* parent, std::wstring name, TBounds bounds, const std::wstring& text);
};
