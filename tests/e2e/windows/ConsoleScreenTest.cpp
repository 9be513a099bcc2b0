// The console's screen (`ui`) of sendrel-admin.exe under Wine, worked as a person works it: the
// real window is found on the test's display by its caption, keys go to it through the X
// server, and what the screen did is read from the host afterwards with the Linux console, and
// from the exit status. The systems it lists are the ones the Windows console has connection
// settings for: DEMO, LEGACY, MIDDLE and NOSUCH, by name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/windows/TwoConsoles.h"
#include "tests/support/wine/DesktopPerson.h"

namespace windowse2e {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kSystemsCaption = "^sendrel-admin: systems$";
constexpr const char* kRemoveCaption = "^Remove Share$";

std::string SharesCaption(const std::string& system) {
  return "^sendrel-admin: shares of " + system + "$";
}

class ConsoleScreenOnWindows : public TwoConsoles {
 protected:
  // Waits for the window with the caption and presses the keys in it.
  static void PressIn(const std::string& caption, const std::vector<std::string>& keys) {
    const std::optional<std::string> window = testsupport::WaitForWindow(caption);
    ASSERT_TRUE(window.has_value()) << "no window \"" << caption << "\" showed";
    ASSERT_TRUE(testsupport::PressKeys(*window, keys));
  }

  // Answers the confirmation box of Del with `key` and waits until it has closed.
  static void AnswerRemoveBox(const std::string& key) {
    ASSERT_NO_FATAL_FAILURE(PressIn(kRemoveCaption, {key}));
    ASSERT_TRUE(testsupport::WaitUntilGone(kRemoveCaption)) << "the box stayed after " << key;
  }

  // The screen's exit, which a key it missed would leave waiting for its person for ever.
  static testsupport::ConsoleResult Ended(testsupport::StartedProgram& console) {
    return console.WaitAtMost(std::chrono::seconds(60));
  }
};

// The first share is ARCHIVE, the next BACKUP: No keeps the first, Yes on the next removes it
// through the module, and Q quits with 0.
TEST_F(ConsoleScreenOnWindows, DelRemovesTheSelectedShareOnlyWhenThePersonSaysYes) {
  auto console = testsupport::StartWindowsProgram("sendrel-admin.exe", {"ui", "DEMO"});
  ASSERT_NO_FATAL_FAILURE(PressIn(SharesCaption("DEMO"), {"Delete"}));
  ASSERT_NO_FATAL_FAILURE(AnswerRemoveBox("n"));
  ASSERT_NO_FATAL_FAILURE(PressIn(SharesCaption("DEMO"), {"Down", "Delete"}));
  ASSERT_NO_FATAL_FAILURE(AnswerRemoveBox("y"));
  ASSERT_NO_FATAL_FAILURE(PressIn(SharesCaption("DEMO"), {"q"}));

  const testsupport::ConsoleResult ended = Ended(*console);
  EXPECT_EQ(ended.exitCode, 0) << ended.err;
  const std::string shares = Linux({"shares", "DEMO", "--json"}).out;
  EXPECT_THAT(shares, HasSubstr("\"ARCHIVE\""));
  EXPECT_THAT(shares, Not(HasSubstr("\"BACKUP\"")));
  EXPECT_THAT(shares, HasSubstr("\"PUBLIC\""));
}

// Enter opens the selected share's sheet as a real window while the screen steps aside; Escape
// cancels it, the screen comes back for the next keys, and the host holds what it did.
TEST_F(ConsoleScreenOnWindows, EnterOpensTheSharesSheetAndTheScreenComesBackAfterIt) {
  const std::string before = HostState();
  auto console = testsupport::StartWindowsProgram("sendrel-admin.exe", {"ui", "DEMO"});
  ASSERT_NO_FATAL_FAILURE(PressIn(SharesCaption("DEMO"), {"Return"}));
  const std::optional<std::string> sheet = testsupport::WaitForWindow("Properties");
  ASSERT_TRUE(sheet.has_value()) << "Enter opened no sheet";
  EXPECT_TRUE(testsupport::WaitUntilGone(SharesCaption("DEMO"))) << "the screen did not step aside";
  ASSERT_TRUE(testsupport::PressKeys(*sheet, {"Escape"}));
  ASSERT_NO_FATAL_FAILURE(PressIn(SharesCaption("DEMO"), {"q"}));

  const testsupport::ConsoleResult ended = Ended(*console);
  EXPECT_EQ(ended.exitCode, 0) << ended.err;
  EXPECT_EQ(HostState(), before);
}

// The systems come from the connection settings, by name: Down and Enter open the second one's
// shares, Esc goes back to the systems, and Q there quits with 0 having changed nothing.
TEST_F(ConsoleScreenOnWindows, TheSystemsAreTheConnectionSettingsAndEscGoesBackToThem) {
  const std::string before = HostState();
  auto console = testsupport::StartWindowsProgram("sendrel-admin.exe", {"ui"});
  ASSERT_NO_FATAL_FAILURE(PressIn(kSystemsCaption, {"Down", "Return"}));
  ASSERT_NO_FATAL_FAILURE(PressIn(SharesCaption("LEGACY"), {"Escape"}));
  ASSERT_NO_FATAL_FAILURE(PressIn(kSystemsCaption, {"q"}));

  const testsupport::ConsoleResult ended = Ended(*console);
  EXPECT_EQ(ended.exitCode, 0) << ended.err;
  EXPECT_EQ(HostState(), before);
}

}  // namespace
}  // namespace windowse2e
