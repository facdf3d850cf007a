#pragma once

#include <string>

#include <windows.h>

// The system's open-file dialog, run modally. The filter lists "name|pattern" pairs separated by
// "|". Whenever the dialog closes, with a choice or without, the last folder it showed becomes the
// process's current directory, so that files the program writes later land where the user looked.
class TRzOpenDialog {
  public:
    explicit TRzOpenDialog(std::wstring filter) : FFilter(std::move(filter)) {}

    const std::wstring& Filter() const { return FFilter; }
    // True when the user chose a file; its name is then in FileName.
    bool Execute(HWND owner);
    const std::wstring& FileName() const { return FFileName; }

  private:
    static UINT_PTR CALLBACK Hook(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
    void FolderShown(HWND dialog);

    std::wstring FFilter;
    std::wstring FFileName;
    std::wstring FLastFolder;
};
