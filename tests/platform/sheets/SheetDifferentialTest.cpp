// The property sheet scenarios (SheetScenarios.h) played twice: here, against our window
// system, and by the Windows test program under Wine, against the real comctl32. Each
// scenario's transcript (the pages' journal, what the person saw, the boxes, the result) must
// read the same on both. Each test plays one scenario, in a Wine prefix of its own.
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include <gmock/gmock.h>

#include "platform/extras/PresenterScope.h"
#include "platform/extras/TerminalPresenter.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/MessageBox.h"
#include "tests/platform/sheets/SheetScenarios.h"
#include "tests/platform/sheets/TestPages.h"
#include "tests/support/wine/WinePrefix.h"

namespace sheettest {
namespace {

using testing::ElementsAre;

std::vector<std::string> LinesOf(const std::string& printed) {
  std::vector<std::string> lines;
  std::istringstream in(printed);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The lines of the program's "scenario NAME" ... "end" block; null when it printed none.
std::unique_ptr<std::vector<std::string>> TranscriptIn(const std::string& printed, const std::string& name) {
  std::vector<std::string> lines = LinesOf(printed);
  auto start = std::find(lines.begin(), lines.end(), "scenario " + name);
  if (start == lines.end()) return nullptr;
  auto end = std::find(start, lines.end(), "end");
  if (end == lines.end()) return nullptr;
  return std::make_unique<std::vector<std::string>>(start + 1, end);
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

const SheetScenario* ScenarioNamed(const std::vector<SheetScenario>& scenarios, const std::string& name) {
  for (const auto& scenario : scenarios) {
    if (scenario.name == name) return &scenario;
  }
  return nullptr;
}

class WindowsProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    prefix_ = std::make_unique<testsupport::WinePrefix>();
  }

  // Runs the Windows test program in a Wine desktop of its own: its windows are no X windows
  // then, which keeps each sheet and box from waiting on the X server.
  static testsupport::ConsoleResult RunInDesktop(const std::string& program, const std::vector<std::string>& args) {
    std::vector<std::string> words{"explorer", "/desktop=sendrel-tests,1024x768",
                                   (testsupport::WindowsBinDir() / program).string()};
    words.insert(words.end(), args.begin(), args.end());
    return testsupport::RunProgram("/usr/bin/wine", words);
  }

  // The Windows program's transcript of the scenario; a failure shows what it printed.
  static testing::AssertionResult WindowsTranscript(const std::string& name, std::vector<std::string>& transcript) {
    testsupport::ConsoleResult run = RunInDesktop("sheet_scenarios.exe", {name});
    std::unique_ptr<std::vector<std::string>> found = TranscriptIn(run.out, name);
    if (found == nullptr) {
      return testing::AssertionFailure() << "the Windows program printed no transcript of " << name << ":\n"
                                         << run.out << run.err;
    }
    transcript = std::move(*found);
    return testing::AssertionSuccess();
  }

 private:
  std::unique_ptr<testsupport::WinePrefix> prefix_;
};

class SheetDifferentialTest : public WindowsProgramTest, public testing::WithParamInterface<std::string> {};

TEST_P(SheetDifferentialTest, TheTranscriptReadsAsUnderTheRealComctl32) {
  const SheetScenario* scenario = ScenarioNamed(SheetScenarios(), GetParam());
  ASSERT_NE(scenario, nullptr);
  HMODULE library = LoadLibraryW(win32::Utf8ToUtf16(SENDREL_TEST_PAGES_LIBRARY).c_str());
  ASSERT_NE(library, nullptr);
  std::vector<std::string> ours = PlayScenario(*scenario, library, MakePresenter);
  FreeLibrary(library);
  // Every transcript holds the sheet's result; one without it did not get there.
  EXPECT_THAT(ours, testing::Contains(testing::StartsWith("= result ")));
  std::vector<std::string> real;
  ASSERT_TRUE(WindowsTranscript(GetParam(), real));
  EXPECT_TRUE(ours == real) << "ours (left) and the real comctl32's (right):\n" << SideBySide(ours, real);
}

std::vector<std::string> ScenarioNames() {
  std::vector<std::string> names;
  for (const auto& scenario : SheetScenarios()) names.push_back(scenario.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, SheetDifferentialTest, testing::ValuesIn(ScenarioNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

using WindowsPresenterTest = WindowsProgramTest;

// Where ours throws PresenterError, the Windows presenter closes the sheet that stays open
// after Escape and says so; the sheet then ends as one destroyed from outside.
TEST_F(WindowsPresenterTest, ASheetThatStaysOpenWhenCancelledIsClosedAndSaidSo) {
  ASSERT_NE(ScenarioNamed(WindowsPresenterScenarios(), "ASheetThatStaysOpenIsClosed"), nullptr);
  std::vector<std::string> real;
  ASSERT_TRUE(WindowsTranscript("ASheetThatStaysOpenIsClosed", real));
  EXPECT_THAT(real, ElementsAre("Contact ADDREF", "Delivery ADDREF", "Contact CREATE", "Contact INITDIALOG",
                                "Contact SETACTIVE",
                                "box| sendrel: the dialog \"Order\" cannot be shown on the terminal; cancelled",
                                "Contact QUERYCANCEL",
                                "box| sendrel: the dialog \"Order\" was closed: it stayed open when cancelled",
                                "Contact DESTROY", "Contact RELEASE", "Delivery RELEASE", "= result 0"));
}

// A dialog that stays open after Escape is ended with Cancel, though it answers the message a
// sheet answers with its tab control: only a sheet's shape makes it one to close.
TEST_F(WindowsPresenterTest, ADialogThatStaysOpenWhenCancelledIsEndedNotDestroyed) {
  ASSERT_NE(ScenarioNamed(WindowsPresenterScenarios(), "ADialogThatStaysOpenIsEnded"), nullptr);
  std::vector<std::string> real;
  ASSERT_TRUE(WindowsTranscript("ADialogThatStaysOpenIsEnded", real));
  EXPECT_THAT(real, ElementsAre("box| sendrel: the dialog \"Reminder\" cannot be shown on the terminal; cancelled",
                                "box| sendrel: the dialog \"Reminder\" was closed: it stayed open when cancelled",
                                "= result " + std::to_string(IDCANCEL)));
}

// A scripted choice clicks the menu's item; one the menu does not have, and a menu with no
// choice scripted, are dismissed.
TEST_F(WindowsPresenterTest, APopUpMenuGetsTheScriptedChoiceClicked) {
  testsupport::ConsoleResult run = RunInDesktop("presenter_menus.exe", {});
  EXPECT_THAT(LinesOf(run.out), ElementsAre("menu 101", "box| sendrel: the menu has no command 999; dismissed",
                                            "menu 0", "box| sendrel: a menu cannot be shown on the terminal; dismissed",
                                            "menu 0", "chosen 101 0 0"))
      << run.err;
}

}  // namespace
}  // namespace sheettest
