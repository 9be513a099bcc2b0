// The console's own trace. At start the console asks the module's trace set-up whether it
// should trace; when the answer is yes, every line written here goes to the shared sink the
// module handed out, prefixed with the milliseconds since the start tick it was given. When it
// should not trace (no trace key, tracing off, a module list without this console, or no
// module), every line is dropped and nothing is written anywhere. When the trace file named in
// the registry cannot be opened the lines go nowhere either, and Start says why, once.
//
// The sink belongs to the module: Stop must be called before the module is freed.
#pragma once

#include <iosfwd>
#include <string_view>

#include "console/ModuleEntryPoints.h"
#include "platform/win32/WinTypes.h"

class Trace {
 public:
  Trace() = default;
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;

  // Asks initTrace whether moduleName traces; when it answers 1 the trace is on from now on and
  // its first line records the answer, and when its sink has no file because the file could
  // not be opened, one line on err tells why. A null initTrace leaves the trace off.
  void Start(entrypoints::TesselGlobalInitTraceFn initTrace, LPCWSTR moduleName,
             std::ostream& err);

  // True while lines go to the sink.
  bool on() const { return sink_ != nullptr; }

  // Writes "<milliseconds> <text>" and a line feed when the trace is on; text is UTF-8.
  void Line(std::string_view text);

  // Drops every later line; the sink is not touched again.
  void Stop() { sink_ = nullptr; }

 private:
  CDumpContext* sink_ = nullptr;
  DWORD startTick_ = 0;
};
