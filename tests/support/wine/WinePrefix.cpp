/*
 * Gives a test its own Wine prefix by cloning a booted master, then points Wine at it through
 * environment variables that the started programs inherit. RunWindowsProgram gives back the result
 * of a finished run, while StartWindowsProgram hands back a program that is still running; both
 * put the program's full path before its arguments. They rely on a live WinePrefix for the
 * environment.
 */
#include "tests/support/wine/WinePrefix.h"

#include <stdexcept>

#if !defined(SENDREL_WINDOWS_BIN_DIR) || !defined(SENDREL_WINE_MASTER_PREFIX)
#error "SENDREL_WINDOWS_BIN_DIR and SENDREL_WINE_MASTER_PREFIX must name the Windows build and the master prefix"
#endif

namespace testsupport {
namespace {

namespace fs = std::filesystem;

fs::path MasterPrefix() {
  const fs::path master = SENDREL_WINE_MASTER_PREFIX;
  if (!fs::exists(master / "system.reg")) {
    throw std::runtime_error("there is no booted Wine prefix at " + master.string() +
                             ": run the test through ctest, whose fixture wine_prefix makes it");
  }
  return master;
}

// A copy of the master whose files are hard links, except the registry hives, which Wine
// rewrites and which must be the clone's own.
void ClonePrefix(const fs::path& master, const fs::path& clone) {
  // Hard links cannot cross file systems, so the scratch folder must be on the same one as the
  // master.
  fs::copy(master, clone, fs::copy_options::recursive | fs::copy_options::create_hard_links |
                              fs::copy_options::copy_symlinks);
  for (const char* hive : {"system.reg", "user.reg", "userdef.reg"}) {
    const fs::path file = clone / hive;
    if (!fs::exists(file)) continue;
    // The name must be unlinked before the copy: writing over the hard link would change the
    // master's hive too.
    fs::remove(file);
    fs::copy_file(master / hive, file);
  }
}

}  // namespace

WinePrefix::WinePrefix() : scratch_("wine"), path_(scratch_.path() / "prefix") {
  ClonePrefix(MasterPrefix(), path_);
  environment_.push_back(std::make_unique<ScopedEnvironment>("WINEPREFIX", path_.c_str()));
  environment_.push_back(std::make_unique<ScopedEnvironment>("WINEDEBUG", "-all"));
  environment_.push_back(
      std::make_unique<ScopedEnvironment>("WINEDLLOVERRIDES", "mscoree,mshtml="));
}

WinePrefix::~WinePrefix() {
  // Stops the prefix's wineserver and whatever still runs in it; the clone goes after.
  RunProgram("/usr/bin/wineserver", {"-k"});
  // Waits until the wineserver is gone; this has to come before the environment is cleared, since
  // wineserver finds its prefix through WINEPREFIX.
  RunProgram("/usr/bin/wineserver", {"-w"});
  environment_.clear();
}

fs::path WindowsBinDir() { return SENDREL_WINDOWS_BIN_DIR; }

namespace {

std::vector<std::string> WineWords(const std::string& name, const std::vector<std::string>& args) {
  std::vector<std::string> words{(WindowsBinDir() / name).string()};
  words.insert(words.end(), args.begin(), args.end());
  return words;
}

}  // namespace

ConsoleResult RunWindowsProgram(const std::string& name, const std::vector<std::string>& args,
                                const std::string& input) {
  return RunProgram("/usr/bin/wine", WineWords(name, args), input);
}

std::unique_ptr<StartedProgram> StartWindowsProgram(const std::string& name,
                                                    const std::vector<std::string>& args,
                                                    const std::string& input) {
  return std::make_unique<StartedProgram>("/usr/bin/wine", WineWords(name, args), input);
}

}  // namespace testsupport
