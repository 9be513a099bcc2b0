// One question the console asks the host through an export of the module. The exports answer
// 0 or an empty text both for "no" and for "could not ask"; the program-call component keeps
// the reason of its latest failure on this thread, so a question clears it when it starts and
// reads it when the answer is missing. An answer is printed only when nothing failed.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/extras/TextEdges.h"

class HostQuestion {
 public:
  // Starts the question: failures from before it no longer count.
  HostQuestion();

  // Why the question could not be answered, as one line of UTF-8, or nothing when the
  // component noted no failure since it started.
  std::optional<std::string> Failure() const;

  // Says on err, in one line, that `what` failed ("cannot load the shares of system DEMO"),
  // with the component's reason when it noted one; answers kExitFailed.
  int Report(std::ostream& err, const std::string& what) const;
};

// Text from the host or the component as one line of UTF-8 for standard error: its lines
// joined by "; ", their control characters shown as '?' (TerminalText), so it can neither break
// the line nor drive the terminal.
std::string OneLine(win32::WideStringView text);
