// A variant of the application class whose message boxes leave a trace: before a message is
// shown, a report with the message, the local time and the machine's memory figures is
// appended to the message log "c:\HKRUNNAV.LOG". Logging never changes what the user sees: a
// report that cannot be written is dropped and the box is still shown.
#pragma once

#include "platform/afx/CString.h"
#include "platform/afx/CWinApp.h"

class CMessageLogginHandler : public CWinApp {
 public:
  CMessageLogginHandler() = default;
  ~CMessageLogginHandler() override = default;

  // The application handles no messages: its map is empty.
  const AFX_MSGMAP* GetMessageMap() const override { return nullptr; }

  // Writes the report for prompt, then shows the box through the base class.
  int DoMessageBox(LPCTSTR prompt, UINT type, UINT helpId) override;

  // Loads string id (empty when missing), reports it, shows the box by identifier with OK.
  virtual int ShowMessage(UINT stringId);
  // Reports text, then shows the platform message box with the three arguments.
  virtual int ShowMessage(LPCTSTR text, UINT type, UINT helpId);
  virtual int ShowMessage(LPCTSTR text, UINT type);
  virtual int ShowMessage(LPCTSTR text);

  // Appends one report for text to the log; only the text is used.
  void WriteReport(LPCTSTR text, UINT type, UINT helpId);

  // A memory byte count as the report prints it, a signed 32-bit number: counts from 2^31 on
  // are negative, and a count beyond 32 bits is -1 (all bits set), the overflow mark of the
  // 32-bit memory status the log has always shown.
  static int ReportedMemoryFigure(SIZE_T bytes);

  static constexpr const WCHAR* kLogPath = _T("c:\\HKRUNNAV.LOG");
  static constexpr DWORD kSizeLimit = 10485760;
  static constexpr int kPieceCapacity = 1024;

 private:
  bool OpenLog();
  void WritePiece(const CString& piece);

  HANDLE logFile_ = nullptr;
  LPCWSTR logPath_ = nullptr;
  CString resourceText_;
};
