// The property sheet scenarios (SheetScenarios.h) played twice: here, against our window
// system, and by the Windows test program under Wine, against the real comctl32. Each
// scenario's transcript (the pages' journal, what the person saw, the boxes, the result) must
// read the same on both.
#include <filesystem>
#include <map>
#include <memory>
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

// Both runs, made once for every test of the program: the Windows program's transcripts and ours.
struct BothRuns {
  WineRun wine;
  testsupport::ConsoleResult windowsRun;
  Transcripts windows;
  Transcripts linux;
};

Transcripts PlayHere() {
  Transcripts transcripts;
  HMODULE library = LoadLibraryW(win32::Utf8ToUtf16(SENDREL_TEST_PAGES_LIBRARY).c_str());
  if (library == nullptr) return transcripts;
  for (const auto& scenario : SheetScenarios()) {
    transcripts[scenario.name] = PlayScenario(scenario, library, MakePresenter);
  }
  FreeLibrary(library);
  return transcripts;
}

const BothRuns& Runs() {
  // Kept to the end of the program, whose exit removes the Wine prefix.
  static const std::unique_ptr<BothRuns> runs = [] {
    auto made = std::make_unique<BothRuns>();
    if (made->wine.boot().exitCode == 0) {
      made->windowsRun = made->wine.Wine({"wine", "explorer", "/desktop=sendrel-sheets,1024x768",
                                          std::string(SENDREL_WINDOWS_BIN_DIR) + "/sheet_scenarios.exe"});
      made->windows = ParseTranscripts(made->windowsRun.out);
    }
    made->linux = PlayHere();
    return made;
  }();
  return *runs;
}

// The Windows program's transcript of the scenario, or a failure that shows what it printed.
testing::AssertionResult WindowsTranscript(const std::string& name, const std::vector<std::string>*& transcript) {
  const BothRuns& runs = Runs();
  if (runs.wine.boot().exitCode != 0) return testing::AssertionFailure() << "wineboot failed: " << runs.wine.boot().err;
  auto found = runs.windows.find(name);
  if (found == runs.windows.end()) {
    return testing::AssertionFailure() << "the Windows program printed no transcript of " << name << ":\n"
                                       << runs.windowsRun.out << runs.windowsRun.err;
  }
  transcript = &found->second;
  return testing::AssertionSuccess();
}

class WindowsProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "the Windows program needs an X display (DISPLAY)";
  }
};

class SheetDifferentialTest : public WindowsProgramTest, public testing::WithParamInterface<std::string> {};

TEST_P(SheetDifferentialTest, TheTranscriptReadsAsUnderTheRealComctl32) {
  const std::string& name = GetParam();
  const std::vector<std::string>* windows = nullptr;
  ASSERT_TRUE(WindowsTranscript(name, windows));
  ASSERT_EQ(Runs().linux.count(name), 1u);
  const auto& linux = Runs().linux.at(name);
  // Every transcript holds the sheet's result; one without it did not get there.
  EXPECT_THAT(linux, testing::Contains(testing::StartsWith("= result ")));
  EXPECT_TRUE(linux == *windows) << "ours (left) and the real comctl32's (right):\n" << SideBySide(linux, *windows);
}

using WindowsPresenterTest = WindowsProgramTest;

// Where ours throws PresenterError, the Windows presenter closes the sheet that stays open
// after Escape and says so; the sheet then ends as one destroyed from outside.
TEST_F(WindowsPresenterTest, ASheetThatStaysOpenWhenCancelledIsClosedAndSaidSo) {
  const std::vector<std::string>* windows = nullptr;
  ASSERT_TRUE(WindowsTranscript("ASheetThatStaysOpenIsClosed", windows));
  EXPECT_THAT(*windows, testing::ElementsAre(
      "Contact ADDREF", "Delivery ADDREF", "Contact CREATE", "Contact INITDIALOG", "Contact SETACTIVE",
      "box| sendrel: the dialog \"Order\" cannot be shown on the terminal; cancelled", "Contact QUERYCANCEL",
      "box| sendrel: the dialog \"Order\" was closed: it stayed open when cancelled", "Contact DESTROY",
      "Contact RELEASE", "Delivery RELEASE", "= result 0"));
}

std::vector<std::string> ScenarioNames() {
  std::vector<std::string> names;
  for (const auto& scenario : SheetScenarios()) names.push_back(scenario.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, SheetDifferentialTest, testing::ValuesIn(ScenarioNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// A scripted choice clicks the menu's item; one the menu does not have, and a menu with no
// choice scripted, are dismissed.
TEST_F(WindowsPresenterTest, APopUpMenuGetsTheScriptedChoiceClicked) {
  ASSERT_EQ(Runs().wine.boot().exitCode, 0) << Runs().wine.boot().err;
  testsupport::ConsoleResult run = Runs().wine.Wine(
      {"wine", "explorer", "/desktop=sendrel-menus,1024x768", std::string(SENDREL_WINDOWS_BIN_DIR) + "/presenter_menus.exe"});
  std::vector<std::string> lines;
  std::istringstream printed(run.out);
  for (std::string line; std::getline(printed, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  EXPECT_THAT(lines, testing::ElementsAre("menu 101", "box| sendrel: the menu has no command 999; dismissed", "menu 0",
                                          "box| sendrel: a menu cannot be shown on the terminal; dismissed", "menu 0",
                                          "chosen 101 0 0"))
      << run.err;
}

}  // namespace
}  // namespace sheettest
