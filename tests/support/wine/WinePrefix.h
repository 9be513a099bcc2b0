// Wine for tests of the Windows build: a prefix of the test's own, and the Windows programs run
// in it. The test run makes one booted master prefix (the CTest fixture wine_prefix, through
// make-master-prefix.sh); each WinePrefix clones it with hard links, copying only the registry
// files, so a test starts in a second and its registry writes stay its own. The prefix is
// made current (WINEPREFIX, with Wine's own chatter and its Mono and Gecko installers turned
// off) for the object's lifetime, and its wineserver is stopped when it goes. Windows that
// programs open go to an X display of the prefix's own (PrivateDisplay.h).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/ConsoleRun.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempHome.h"
#include "tests/support/wine/PrivateDisplay.h"

namespace testsupport {

class WinePrefix {
 public:
  // Clones the master prefix into a fresh scratch folder; throws std::runtime_error, naming
  // what is missing, when there is no master prefix to clone.
  WinePrefix();
  ~WinePrefix();
  WinePrefix(const WinePrefix&) = delete;
  WinePrefix& operator=(const WinePrefix&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  ScratchFolder scratch_;  // goes last, after the wineserver has stopped
  std::filesystem::path path_;
  PrivateDisplay display_;
  std::vector<std::unique_ptr<ScopedEnvironment>> environment_;
};

// The folder of the Windows build's programs and libraries (build/windows/bin).
std::filesystem::path WindowsBinDir();

// Runs `name` (a program of the Windows build, such as "sendrel-admin.exe") under Wine in the
// current prefix, with `args` and standard input; the exit code is the program's own.
ConsoleResult RunWindowsProgram(const std::string& name, const std::vector<std::string>& args,
                                const std::string& input = {});

// The same program started and left running, while the test acts on its windows.
std::unique_ptr<StartedProgram> StartWindowsProgram(const std::string& name,
                                                    const std::vector<std::string>& args,
                                                    const std::string& input = {});

}  // namespace testsupport
