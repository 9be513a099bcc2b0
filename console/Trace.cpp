#include "console/Trace.h"

#include <string>

#include "console/TraceText.h"
#include "platform/afx/CDumpContext.h"
#include "platform/win32/Time.h"

void Trace::Start(entrypoints::TesselGlobalInitTraceFn initTrace, LPCWSTR moduleName) {
  if (initTrace == nullptr) return;
  DWORD startTick = 0;
  DWORD flags = 0;  // the console has no use for the flag word
  CDumpContext* sink = nullptr;
  if (initTrace(moduleName, &startTick, &flags, &sink) != 1 || sink == nullptr) return;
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
