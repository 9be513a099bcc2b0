#include "tests/support/wine/DesktopPerson.h"

#include <vector>

#include "tests/support/ConsoleRun.h"

namespace testsupport {

std::optional<std::string> WaitForWindow(const std::string& title) {
  ConsoleResult found = RunProgram("/usr/bin/timeout", {"60", "/usr/bin/xdotool", "search", "--sync",
                                                         "--onlyvisible", "--name", title});
  if (found.exitCode != 0 || found.out.empty()) return std::nullopt;
  return found.out.substr(0, found.out.find('\n'));
}

bool PressKeys(const std::string& window, const std::vector<std::string>& keys) {
  std::vector<std::string> words{"windowfocus", "--sync", window, "key", "--delay", "100"};
  words.insert(words.end(), keys.begin(), keys.end());
  return RunProgram("/usr/bin/xdotool", words).exitCode == 0;
}

}  // namespace testsupport
