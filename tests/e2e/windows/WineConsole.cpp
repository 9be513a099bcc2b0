#include "tests/e2e/windows/WineConsole.h"

#include <stdexcept>

#include "tests/support/TempHome.h"

namespace windowse2e {
namespace {

constexpr const char* kProgram = "sendrel-admin.exe";
constexpr const char* kWine = "/usr/bin/wine";
constexpr const char* kWineboot = "/usr/bin/wineboot";
constexpr const char* kWineserver = "/usr/bin/wineserver";

}  // namespace

bool WineConsole::Built(const std::filesystem::path& binFolder) {
  return std::filesystem::is_regular_file(binFolder / kProgram);
}

WineConsole::WineConsole(const std::filesystem::path& binFolder)
    : program_(binFolder / kProgram), scratch_(testsupport::MakeScratchFolder("wine")) {
  const std::string prefix = (scratch_ / "prefix").string();
  auto set = [this](const char* name, const std::string& value) {
    environment_.push_back(std::make_unique<testsupport::ScopedEnvironment>(name, value.c_str()));
  };
  set("WINEPREFIX", prefix);
  set("WINEDEBUG", "-all");
  // No Mono or Gecko installer dialogs: the console needs neither.
  set("WINEDLLOVERRIDES", "mscoree,mshtml=");
  set("DISPLAY", display_.name());
  // Wine reads the words it passes on in the locale's character set: UTF-8, as the console's.
  set("LC_ALL", "C.UTF-8");
  const testsupport::ConsoleResult booted = testsupport::RunProgram(kWineboot, {"-i"});
  if (booted.exitCode != 0) {
    throw std::runtime_error("wineboot could not make the prefix " + prefix + ": " + booted.err);
  }
  // The boot's server gives way to a persistent one, which waits for the next run instead of
  // ending three seconds after one.
  testsupport::RunProgram(kWineserver, {"-k"});
  testsupport::RunProgram(kWineserver, {"-p"});
}

WineConsole::~WineConsole() {
  testsupport::RunProgram(kWineserver, {"-k"});
  testsupport::RunProgram(kWineserver, {"-w"});
  std::error_code ignored;
  std::filesystem::remove_all(scratch_, ignored);
}

testsupport::ConsoleResult WineConsole::Run(const std::vector<std::string>& args,
                                            const std::string& input) const {
  std::vector<std::string> words{program_.string()};
  words.insert(words.end(), args.begin(), args.end());
  return testsupport::RunProgram(kWine, words, input);
}

}  // namespace windowse2e
