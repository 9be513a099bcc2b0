// The property sheet scenarios (SheetScenarios.h) played twice: here, against our window
// system, and by the Windows test program under Wine, against the real comctl32. Each
// scenario's transcript (the pages' journal, what the person saw, the boxes, the result) must
// read the same on both.
#include <filesystem>
#include <map>
#include <sstream>

#include <gmock/gmock.h>

#include "platform/extras/PresenterScope.h"
#include "platform/extras/TerminalPresenter.h"
#include "platform/extras/TextEdges.h"
#include "tests/platform/sheets/SheetScenarios.h"
#include "tests/platform/sheets/TestPages.h"
#include "tests/support/ConsoleRun.h"
#include "tests/support/TempHome.h"

namespace sheettest {
namespace {

namespace fs = std::filesystem;

using Transcripts = std::map<std::string, std::vector<std::string>>;

// Reads the program's "scenario NAME" ... "end" blocks.
Transcripts ParseTranscripts(const std::string& printed) {
  Transcripts transcripts;
  std::istringstream lines(printed);
  std::string line;
  std::vector<std::string>* current = nullptr;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("scenario ", 0) == 0) {
      current = &transcripts[line.substr(9)];
    } else if (line == "end") {
      current = nullptr;
    } else if (current != nullptr) {
      current->push_back(line);
    }
  }
  return transcripts;
}

// The two transcripts line by line, ours on the left, a '|' between lines that differ.
std::string SideBySide(const std::vector<std::string>& ours, const std::vector<std::string>& real) {
  std::ostringstream shown;
  for (std::size_t at = 0; at < std::max(ours.size(), real.size()); ++at) {
    std::string left = at < ours.size() ? ours[at] : "";
    std::string right = at < real.size() ? real[at] : "";
    left.resize(std::max<std::size_t>(left.size(), 44), ' ');
    shown << left << (at < ours.size() && at < real.size() && ours[at] == real[at] ? "   " : " | ") << right << '\n';
  }
  return shown.str();
}

class LinuxPresenterSlot : public PresenterSlot {
 public:
  LinuxPresenterSlot() : scope_(ScenarioOutput()) {}
  explicit LinuxPresenterSlot(std::istream& answers) : scope_(ScenarioOutput(), answers) {}
  win32::TerminalPresenter& presenter() override { return scope_.presenter(); }

 private:
  win32::PresenterScope<win32::TerminalPresenter> scope_;
};

std::unique_ptr<PresenterSlot> MakePresenter(std::istream* answers) {
  if (answers == nullptr) return std::make_unique<LinuxPresenterSlot>();
  return std::make_unique<LinuxPresenterSlot>(*answers);
}

// One Wine prefix for the whole program, made on first use and removed at the end. The
// program runs in a Wine desktop of its own: its windows are not X windows then, which keeps
// each sheet and box from waiting on the X server.
class WineRun {
 public:
  WineRun() : folder_(testsupport::MakeScratchFolder("wine-sheets")) {
    prefix_ = (folder_ / "prefix").string();
    boot_ = Wine({"wineboot", "-i"});
  }
  ~WineRun() {
    Wine({"wineserver", "-k"});
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  const testsupport::ConsoleResult& boot() const { return boot_; }

  testsupport::ConsoleResult Wine(std::vector<std::string> command) const {
    std::vector<std::string> args{"WINEPREFIX=" + prefix_, "WINEDEBUG=-all", "WINEDLLOVERRIDES=mscoree,mshtml="};
    args.insert(args.end(), command.begin(), command.end());
    return testsupport::RunProgram("/usr/bin/env", args);
  }

 private:
  fs::path folder_;
  std::string prefix_;
  testsupport::ConsoleResult boot_;
};

class SheetDifferentialTest : public testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() {
    if (std::getenv("DISPLAY") == nullptr) return;
    wine_ = new WineRun();
    if (wine_->boot().exitCode != 0) return;
    windowsRun_ = new testsupport::ConsoleResult(
        wine_->Wine({"wine", "explorer", "/desktop=sendrel-sheets,1024x768",
                     std::string(SENDREL_WINDOWS_BIN_DIR) + "/sheet_scenarios.exe"}));
    windows_ = new Transcripts(ParseTranscripts(windowsRun_->out));
    linux_ = new Transcripts(PlayHere());
  }
  static void TearDownTestSuite() {
    delete linux_;
    delete windows_;
    delete windowsRun_;
    delete wine_;
    linux_ = windows_ = nullptr;
    windowsRun_ = nullptr;
    wine_ = nullptr;
  }

  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "the Windows program needs an X display (DISPLAY)";
    ASSERT_EQ(wine_->boot().exitCode, 0) << wine_->boot().err;
    ASSERT_EQ(windowsRun_->exitCode, 0) << windowsRun_->err;
  }

  static Transcripts PlayHere() {
    Transcripts transcripts;
    HMODULE library = LoadLibraryW(win32::Utf8ToUtf16(SENDREL_TEST_PAGES_LIBRARY).c_str());
    if (library == nullptr) return transcripts;
    for (const auto& scenario : SheetScenarios()) {
      transcripts[scenario.name] = PlayScenario(scenario, library, MakePresenter);
    }
    FreeLibrary(library);
    return transcripts;
  }

  static WineRun* wine_;
  static testsupport::ConsoleResult* windowsRun_;
  static Transcripts* windows_;
  static Transcripts* linux_;
};

WineRun* SheetDifferentialTest::wine_ = nullptr;
testsupport::ConsoleResult* SheetDifferentialTest::windowsRun_ = nullptr;
Transcripts* SheetDifferentialTest::windows_ = nullptr;
Transcripts* SheetDifferentialTest::linux_ = nullptr;

TEST_P(SheetDifferentialTest, TheTranscriptReadsAsUnderTheRealComctl32) {
  const std::string& name = GetParam();
  ASSERT_EQ(windows_->count(name), 1u) << "the Windows program printed no transcript of " << name << ":\n"
                                       << windowsRun_->out << windowsRun_->err;
  ASSERT_EQ(linux_->count(name), 1u);
  const auto& linux = linux_->at(name);
  // Every transcript holds the sheet's result; one without it did not get there.
  EXPECT_THAT(linux, testing::Contains(testing::StartsWith("= result ")));
  EXPECT_TRUE(linux == windows_->at(name)) << "ours (left) and the real comctl32's (right):\n"
                                           << SideBySide(linux, windows_->at(name));
}

std::vector<std::string> ScenarioNames() {
  std::vector<std::string> names;
  for (const auto& scenario : SheetScenarios()) names.push_back(scenario.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, SheetDifferentialTest, testing::ValuesIn(ScenarioNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace sheettest
