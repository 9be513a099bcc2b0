/*
 * Holds a path as a list of steps, so the separators of the parsed text are dropped and Joined
 * puts in the ones its caller wants. Parent and Child change a copy and leave the original as it
 * was.
 */
#include "client/console/ConsoleHostPath.h"

namespace {

bool IsSeparator(WCHAR c) { return c == _T('/') || c == _T('\\'); }

}  // namespace

std::optional<ConsoleHostPath> ConsoleHostPath::Parse(win32::WideStringView text) {
  if (text.empty() || !IsSeparator(text.front())) return std::nullopt;
  ConsoleHostPath path;
  std::size_t at = 0;
  // "/data//old/../new/" adds data and old, removes old at "..", then adds new. The final
  // separator yields an empty step, which is skipped.
  while (at < text.size()) {
    while (at < text.size() && IsSeparator(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    win32::WideStringView step = text.substr(at, end - at);
    if (step == _T("..")) {
      if (!path.steps_.empty()) path.steps_.pop_back();
    } else if (!step.empty() && step != _T(".")) {
      path.steps_.emplace_back(step);
    }
    at = end;
  }
  return path;
}

ConsoleHostPath ConsoleHostPath::Parent() const {
  ConsoleHostPath parent = *this;
  if (!parent.steps_.empty()) parent.steps_.pop_back();
  return parent;
}

// The name becomes one step as it stands, without the parsing that Parse does.
ConsoleHostPath ConsoleHostPath::Child(win32::WideStringView name) const {
  ConsoleHostPath child = *this;
  child.steps_.emplace_back(name);
  return child;
}

win32::WideString ConsoleHostPath::HostText() const { return Joined(_T("/"), false); }

win32::WideString ConsoleHostPath::Joined(win32::WideStringView separator, bool trailing) const {
  // The root returns early, so trailing cannot double its separator.
  if (steps_.empty()) return win32::WideString(separator);
  win32::WideString joined;
  for (const win32::WideString& step : steps_) {
    joined += separator;
    joined += step;
  }
  if (trailing) joined += separator;
  return joined;
}
