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
  if (!WaitForWindow(title)) return false;
  std::this_thread::sleep_for(std::chrono::seconds(1));
  for (int tries = 0; tries < 5; ++tries) {
    const std::optional<std::string> window = VisibleWindow(title);
    if (!window) return true;
    PressKeys(*window, {key});
    if (Within(std::chrono::seconds(10), [&] { return !VisibleWindow(title); })) return true;
  }
  return false;
}

bool PressKeys(const std::string& window, const std::vector<std::string>& keys) {
  std::vector<std::string> words{"windowfocus", "--sync", window, "key", "--delay", "100"};
  words.insert(words.end(), keys.begin(), keys.end());
  return RunProgram("/usr/bin/xdotool", words).exitCode == 0;
}

}  // namespace testsupport
