#include "console/Trace.h"

#include <ostream>
#include <string>

#include "console/TraceText.h"
#include "platform/afx/CDumpContext.h"
#include "platform/extras/ErrorText.h"
#include "platform/win32/LastError.h"
#include "platform/win32/Time.h"

void Trace::Start(entrypoints::TesselGlobalInitTraceFn initTrace, LPCWSTR moduleName,
                  std::ostream& err) {
  if (initTrace == nullptr) return;
  DWORD startTick = 0;
  DWORD flags = 0;  // the console has no use for the flag word
  CDumpContext* sink = nullptr;
  SetLastError(ERROR_SUCCESS);
  const int answer = initTrace(moduleName, &startTick, &flags, &sink);
  const DWORD openError = GetLastError();
  if (answer != 1 || sink == nullptr) return;
  if (sink->m_pFile == nullptr && openError != ERROR_SUCCESS) {
    err << "sendrel-admin: no trace is written: its file cannot be opened: "
        << win32::DescribeError(openError) << '\n';
  }
  sink_ = sink;
  startTick_ = startTick;
  Line(std::string(entrypoints::kTesselGlobalInitTrace.name) + "(" + TraceText(moduleName) +
       ") = 1");
}

void Trace::Line(std::string_view text) {
  if (sink_ == nullptr) return;
  // The tick count wraps after 49.7 days; unsigned subtraction still gives the elapsed time.
  std::string line = std::to_string(GetTickCount() - startTick_);
  line += ' ';
  line += text;
  line += '\n';
  // One write per line, so a line is never split by what another writer of the sink adds.
  *sink_ << line.c_str();
}
