// A directory path of a host system as the path browse walks it: its steps below the root.
// Users type it, and callers give it, with "/" or "\" between the steps; the host programs take
// it as "/data/new"; callers get it back with the separator of their choice.
#pragma once

#include <optional>
#include <vector>

#include "platform/extras/TextEdges.h"

class ConsoleHostPath {
 public:
  // The root.
  ConsoleHostPath() = default;

  // The path of a text that begins with "/" or "\": repeated separators count as one, "."
  // steps are dropped and ".." goes up a step, never above the root. Nothing for any other text.
  static std::optional<ConsoleHostPath> Parse(win32::WideStringView text);

  bool IsRoot() const { return steps_.empty(); }
  const std::vector<win32::WideString>& steps() const { return steps_; }

  // The directory above (the root stays the root), and the one below named `name`.
  ConsoleHostPath Parent() const;
  ConsoleHostPath Child(win32::WideStringView name) const;

  // "/data/new", "/" for the root: the form the host programs take.
  win32::WideString HostText() const;

  // The steps, each after the separator: "\data\new"; the root is the separator alone. With
  // `trailing`, a path below the root ends with the separator too ("\data\new\").
  win32::WideString Joined(win32::WideStringView separator, bool trailing) const;

  bool operator==(const ConsoleHostPath& other) const = default;

 private:
  std::vector<win32::WideString> steps_;
};
