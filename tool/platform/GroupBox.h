#pragma once

#include <map>

#include "Control.h"

// A framed group of controls with a caption. Disabling the group records the enabled state of
// each control inside it and disables them all; enabling it enables each control that was
// enabled at the last recording or has never been recorded.
class TRzGroupBox : public TWinControl {
  public:
    TRzGroupBox(TWinControl* parent, std::wstring name, TBounds bounds,
                const std::wstring& caption);

    void SetEnabled(bool enabled) override;

  protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void Paint(HDC dc);

    std::map<const TControl*, bool> FRecordedEnabled;
};

// A plain frame around other controls, its outer border lowered.
class TRzPanel : public TWinControl {
  public:
    TRzPanel(TWinControl* parent, std::wstring name, TBounds bounds);

  protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
