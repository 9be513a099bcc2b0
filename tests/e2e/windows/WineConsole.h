// The Windows build's sendrel-admin.exe run under Wine, in a prefix of its own made for this
// test program (so the console's state, the registry in the prefix's user.reg, is the test's
// alone), on a display for its windows, with Wine's own diagnostics and first-start dialogs
// off. Its wineserver keeps running while the object lives, so a run does not pay for a start.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/windows/PrivateDisplay.h"
#include "tests/support/ConsoleRun.h"
#include "tests/support/ScopedEnvironment.h"

namespace windowse2e {

class WineConsole {
 public:
  // The program in `binFolder`; false when the Windows build has not been made there.
  static bool Built(const std::filesystem::path& binFolder);

  // Makes the prefix (wineboot, some 20 to 40 seconds); throws std::runtime_error when Wine
  // cannot make it. REQUIRES: Built(binFolder).
  explicit WineConsole(const std::filesystem::path& binFolder);
  // Ends the prefix's wineserver and removes the prefix.
  ~WineConsole();
  WineConsole(const WineConsole&) = delete;
  WineConsole& operator=(const WineConsole&) = delete;

  // Runs `sendrel-admin.exe args...` with input on standard input.
  testsupport::ConsoleResult Run(const std::vector<std::string>& args,
                                 const std::string& input = {}) const;

 private:
  std::filesystem::path program_;
  std::filesystem::path scratch_;
  PrivateDisplay display_;
  std::vector<std::unique_ptr<testsupport::ScopedEnvironment>> environment_;
};

}  // namespace windowse2e
