#include "tests/support/wine/DesktopPerson.h"

#include <chrono>
#include <thread>
#include <vector>

#include "tests/support/ConsoleRun.h"

namespace testsupport {

std::optional<std::string> WaitForWindow(const std::string& title) {
  // Asked again and again rather than once with --sync: a search fails outright when a window
  // it looks at goes meanwhile, as the program's own passing windows do.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < end) {
    ConsoleResult found = RunProgram("/usr/bin/xdotool", {"search", "--onlyvisible", "--name", title});
    if (found.exitCode == 0 && !found.out.empty()) return found.out.substr(0, found.out.find('\n'));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  return std::nullopt;
}

bool PressKeys(const std::string& window, const std::vector<std::string>& keys) {
  std::vector<std::string> words{"windowfocus", "--sync", window, "key", "--delay", "100"};
  words.insert(words.end(), keys.begin(), keys.end());
  return RunProgram("/usr/bin/xdotool", words).exitCode == 0;
}

}  // namespace testsupport
