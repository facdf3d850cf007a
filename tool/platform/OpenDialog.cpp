#include "OpenDialog.h"

#include <commdlg.h>

#include <algorithm>

namespace {
// The longest file name the dialog can hand back, terminator included.
constexpr DWORD kNameCapacity = 32768;

// "name|pattern|..." as the dialog takes it: each part ended by a NUL, the list by another.
std::wstring DialogFilter(std::wstring filter) {
    std::replace(filter.begin(), filter.end(), L'|', L'\0');
    filter.push_back(L'\0');
    filter.push_back(L'\0');
    return filter;
}

std::wstring FolderOf(const std::wstring& fileName) {
    const std::size_t slash = fileName.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : fileName.substr(0, slash);
}
} // namespace

bool TRzOpenDialog::Execute(HWND owner) {
    const std::wstring filter = DialogFilter(FFilter);
    std::wstring name(kNameCapacity, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = kNameCapacity;
    // The hook only watches the folder; the current directory is set here, not by the dialog.
    dialog.Flags =
        OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    dialog.lpfnHook = Hook;
    dialog.lCustData = reinterpret_cast<LPARAM>(this);

    FLastFolder.clear();
    const bool chosen = GetOpenFileNameW(&dialog) != FALSE;
    if (chosen) {
        FFileName = name.c_str();
        FLastFolder = FolderOf(FFileName);
    }
    if (!FLastFolder.empty())
        SetCurrentDirectoryW(FLastFolder.c_str());
    return chosen;
}

UINT_PTR CALLBACK TRzOpenDialog::Hook(HWND child, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto* dialog = reinterpret_cast<const OPENFILENAMEW*>(lParam);
        SetWindowLongPtrW(child, GWLP_USERDATA, dialog->lCustData);
    } else if (message == WM_NOTIFY &&
               reinterpret_cast<const NMHDR*>(lParam)->code == CDN_FOLDERCHANGE) {
        if (auto* self = reinterpret_cast<TRzOpenDialog*>(GetWindowLongPtrW(child, GWLP_USERDATA)))
            self->FolderShown(GetParent(child));
    }
    return 0;
}

void TRzOpenDialog::FolderShown(HWND dialog) {
    // The answer is the length the path needs, terminator included; ask again when it is longer.
    std::wstring folder(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        const LRESULT needed = SendMessageW(dialog, CDM_GETFOLDERPATH, folder.size(),
                                            reinterpret_cast<LPARAM>(folder.data()));
        if (needed <= 0)
            return;
        if (static_cast<std::size_t>(needed) <= folder.size()) {
            FLastFolder = folder.c_str();
            return;
        }
        folder.assign(static_cast<std::size_t>(needed), L'\0');
    }
}
