#include "tests/support/wine/DesktopPerson.h"

#include <chrono>
#include <thread>
#include <vector>

#include "tests/support/ConsoleRun.h"

namespace testsupport {

namespace {

// The first visible window whose title matches, now.
std::optional<std::string> VisibleWindow(const std::string& title) {
  ConsoleResult found = RunProgram("/usr/bin/xdotool", {"search", "--onlyvisible", "--name", title});
  if (found.exitCode != 0 || found.out.empty()) return std::nullopt;
  return found.out.substr(0, found.out.find('\n'));
}

// Asks until `done` holds or the time is up. Asked again and again rather than once with
// xdotool's --sync: a search fails outright when a window it looks at goes meanwhile, as the
// program's own passing windows do.
template <typename Done>
bool Within(std::chrono::seconds limit, Done done) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return false;
}

// The window once it shows and still there after a moment to look at it, since a key that
// comes before the window takes input is lost.
std::optional<std::string> LookAt(const std::string& title) {
  if (!WaitForWindow(title)) return std::nullopt;
  std::this_thread::sleep_for(std::chrono::seconds(1));
  return VisibleWindow(title);
}

// Gives the window the keyboard focus, then does what the xdotool command and its words say.
bool InWindow(const std::string& window, const std::string& command,
              const std::vector<std::string>& words) {
  std::vector<std::string> line{"windowfocus", "--sync", window, command, "--delay", "100"};
  line.insert(line.end(), words.begin(), words.end());
  return RunProgram("/usr/bin/xdotool", line).exitCode == 0;
}

}  // namespace

std::optional<std::string> WaitForWindow(const std::string& title) {
  std::optional<std::string> window;
  Within(std::chrono::seconds(60), [&] { return (window = VisibleWindow(title)).has_value(); });
  return window;
}

bool WaitUntilGone(const std::string& title) {
  return Within(std::chrono::seconds(60), [&] { return !VisibleWindow(title); });
}

bool CloseWithKey(const std::string& title, const std::string& key) {
  std::optional<std::string> window = LookAt(title);
  // A window that went before its key was pressed was not closed by the person.
  if (!window || !PressKeys(*window, {key})) return false;
  for (int tries = 0; tries < 5; ++tries) {
    if (Within(std::chrono::seconds(10), [&] { return !VisibleWindow(title); })) return true;
    window = VisibleWindow(title);
    if (!window) return true;
    PressKeys(*window, {key});
  }
  return false;
}

bool TypeInto(const std::string& title, const std::vector<std::string>& keys,
              const std::string& text) {
  const std::optional<std::string> window = LookAt(title);
  return window && (keys.empty() || PressKeys(*window, keys)) &&
         (text.empty() || InWindow(*window, "type", {text}));
}

bool PressKeys(const std::string& window, const std::vector<std::string>& keys) {
  return InWindow(window, "key", keys);
}

}  // namespace testsupport
