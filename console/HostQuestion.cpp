/*
 * Turns the component's latest failure on this thread into one line for standard error. Questions
 * must not overlap on a thread: starting a second one clears what the first would report.
 */
#include "console/HostQuestion.h"

#include <ostream>

#include "client/programcall/PcLastFailure.h"
#include "console/Command.h"
#include "platform/extras/TerminalText.h"

HostQuestion::HostQuestion() { PcClearLastFailure(); }

std::optional<std::string> HostQuestion::Failure() const {
  const PcFailure failure = PcGetLastFailure();
  if (failure.kind == PC_FAILURE_NONE) return std::nullopt;
  std::string text = OneLine(failure.text);
  if (text.empty()) text = "the program-call component failed without saying why";
  return text;
}

int HostQuestion::Report(std::ostream& err, const std::string& what) const {
  err << "sendrel-admin: " << what;
  if (std::optional<std::string> why = Failure()) err << ": " << *why;
  err << '\n';
  return kExitFailed;
}

std::string OneLine(win32::WideStringView text) {
  std::string line;
  while (true) {
    const std::size_t end = text.find(_T('\n'));
    win32::WideStringView part = text.substr(0, end);
    if (!part.empty() && part.back() == _T('\r')) part.remove_suffix(1);
    // Looks at the text gathered so far, so empty lines at the start add no separator:
    // "\r\nA\r\nB" becomes "A; B".
    if (!line.empty()) line += "; ";
    line += win32::TerminalText(part);
    if (end == win32::WideStringView::npos) return line;
    text.remove_prefix(end + 1);
  }
}
