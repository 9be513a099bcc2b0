/*
 * Writes each report as a series of UTF-16 pieces through one file handle, opened and closed
 * within a single WriteReport call. DoMessageBox and the ShowMessage overloads write the report
 * first and then show their box; the shorter text overloads go through the three-argument one. The
 * path must be set before OpenLog, and WritePiece relies on the handle OpenLog stored. When
 * opening fails, WriteReport returns early and the caller still goes on to its box.
 */
#include "module/frame/CMessageLogginHandler.h"

#include <cstdint>

#include "module/frame/LocalTimeText.h"
#include "platform/afx/AfxMessageBox.h"
#include "platform/win32/Files.h"
#include "platform/win32/Memory.h"

// For example, 3 GiB (3221225472) is reported as -1073741824, and 4 GiB is capped to all bits set
// and reported as -1.
int CMessageLogginHandler::ReportedMemoryFigure(SIZE_T bytes) {
  // Keeping only the low 32 bits would show 4 GiB as 0 and 5 GiB as 1 GiB.
  constexpr std::uint64_t kAllBits = 0xFFFFFFFFu;
  const auto figure = static_cast<std::uint32_t>(bytes > kAllBits ? kAllBits : bytes);
  return static_cast<int>(figure);
}

bool CMessageLogginHandler::OpenLog() {
  // OPEN_ALWAYS keeps the contents of an existing log. The share mode of 0 makes any other open
  // fail while this handle is held.
  logFile_ = CreateFileW(logPath_, GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
  // CreateFileW signals failure with INVALID_HANDLE_VALUE; storing null instead gives the member
  // one value for "not open".
  if (logFile_ == INVALID_HANDLE_VALUE) logFile_ = nullptr;
  return logFile_ != nullptr;
}

void CMessageLogginHandler::WritePiece(const CString& piece) {
  // A piece is cut to 1023 characters: a text of 1500 is written as 1023 characters, or 2046
  // bytes, without a terminator.
  const int characters = piece.GetLength() < kPieceCapacity ? piece.GetLength() : kPieceCapacity - 1;
  DWORD written = 0;
  WriteFile(logFile_, static_cast<LPCWSTR>(piece), static_cast<DWORD>(characters * 2), &written,
            nullptr);
}

void CMessageLogginHandler::WriteReport(LPCTSTR text, UINT, UINT) {
  logPath_ = kLogPath;
  if (!OpenLog()) return;
  // The high half counts too: a log past 4 GiB is oversized whatever its low half says.
  DWORD sizeHigh = 0;
  const DWORD sizeLow = GetFileSize(logFile_, &sizeHigh);
  if (sizeHigh != 0 || sizeLow > kSizeLimit) {
    // The handle must be closed before the delete, because it shares no access and DeleteFileW
    // would fail while it is open. The second OpenLog then creates an empty file.
    CloseHandle(logFile_);
    logFile_ = nullptr;
    // An oversized log that cannot be deleted keeps its size: this report is dropped.
    if (!DeleteFileW(logPath_) || !OpenLog()) return;
  }
  // A newly opened file is positioned at its start, so without this move the report would
  // overwrite the oldest entries.
  SetFilePointer(logFile_, 0, nullptr, FILE_END);

  MEMORYSTATUS memory{};
  memory.dwLength = sizeof(memory);
  GlobalMemoryStatus(&memory);
  CString figures;
  figures.Format(_T("Total Physical: %i\nAvail Physical: %i\nTotal Pagefile: %i\n")
                 _T("Avail Pagefile: %i\nTotal Virtual : %i\nAvail Virtual : %i\n"),
                 ReportedMemoryFigure(memory.dwTotalPhys),
                 ReportedMemoryFigure(memory.dwAvailPhys),
                 ReportedMemoryFigure(memory.dwTotalPageFile),
                 ReportedMemoryFigure(memory.dwAvailPageFile),
                 ReportedMemoryFigure(memory.dwTotalVirtual),
                 ReportedMemoryFigure(memory.dwAvailVirtual));
  CString localTime;
  // The C library's asctime form, line feed included.
  const CString now = LocalTimeText("%a %b %d %H:%M:%S %Y\n");
  localTime.Format(_T("Local time is: %s"), static_cast<LPCWSTR>(now));
  const CString separator = _T("\n*****************************\n");

  WritePiece(_T("****************************************************************\n"));
  WritePiece(_T("Message Loggin handler:\n"));
  WritePiece(localTime);
  WritePiece(separator);
  WritePiece(_T("Message:\n"));
  WritePiece(CString(text));  // the text itself, never read as a format
  WritePiece(separator);
  WritePiece(_T("Stack:\n"));
  WritePiece(separator);
  WritePiece(_T("Global Memory Status:\n"));
  WritePiece(figures);
  WritePiece(_T("End of report.\n"));

  CloseHandle(logFile_);
  logFile_ = nullptr;
}

int CMessageLogginHandler::DoMessageBox(LPCTSTR prompt, UINT type, UINT helpId) {
  WriteReport(prompt, type, helpId);
  return CWinApp::DoMessageBox(prompt, type, helpId);
}

int CMessageLogginHandler::ShowMessage(UINT stringId) {
  // The member keeps its text between calls; emptying it stops a missing string from reporting an
  // earlier message.
  if (!resourceText_.LoadString(stringId)) resourceText_.Empty();
  WriteReport(resourceText_, MB_OK, static_cast<UINT>(-1));
  return AfxMessageBox(stringId, MB_OK, static_cast<UINT>(-1));
}

int CMessageLogginHandler::ShowMessage(LPCTSTR text, UINT type, UINT helpId) {
  WriteReport(text, type, helpId);
  return AfxMessageBox(text, type, helpId);
}

int CMessageLogginHandler::ShowMessage(LPCTSTR text, UINT type) { return ShowMessage(text, type, 0); }

int CMessageLogginHandler::ShowMessage(LPCTSTR text) { return ShowMessage(text, 0, 0); }
