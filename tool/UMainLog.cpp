// The hex-dump log of the blocks sent, kept in memory and saved to "debug.log" at close.
#include "HexDump.h"
#include "UMain.h"

namespace {
// No folder: the file lies in the current directory at the moment of closing.
const wchar_t* const kLogFileName = L"debug.log";
} // namespace

void TfrmMain::FormShow(TObject*) {
    if (!FLog)
        FLog = std::make_unique<TStringList>();
}

void TfrmMain::FormClose(TObject*, TCloseAction&) {
    if (!FLog)
        return;
    // A save that fails raises before the log is emptied, and so abandons the close.
    FLog->SaveToFile(kLogFileName);
    FLog->Clear();
}

void TfrmMain::LogHexDump(const std::uint8_t* data, int count) {
    for (const std::string& line : HexDumpLines(data, count))
        AddLogLine(line);
}

void TfrmMain::AddLogLine(const std::string& line) {
    if (FLog)
        FLog->Add(line);
}
