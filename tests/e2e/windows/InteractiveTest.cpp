// `--interactive` on Windows: the options are typed into the real comctl32 sheet, which then
// stays on the desktop for the person; what the person presses there (here on the test's own
// display) decides the outcome, as on Linux: OK exits 0 with the share saved, Cancel exits 1
// with "cancelled" and nothing saved. The sessions dialog waits for the person alike.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/e2e/windows/TwoConsoles.h"
#include "tests/support/wine/DesktopPerson.h"

namespace windowse2e {
namespace {

using testing::HasSubstr;
using testing::Not;

class WindowsInteractive : public TwoConsoles {
 protected:
  // Starts the Windows console with the words, waits for its window and closes it with the key.
  testsupport::ConsoleResult Work(const std::vector<std::string>& args, const std::string& title,
                                  const std::string& key) {
    auto console = testsupport::StartWindowsProgram("sendrel-admin.exe", args);
    EXPECT_TRUE(testsupport::CloseWithKey(title, key)) << "no window \"" << title << "\" closed";
    // A window the key did not close would wait for its person for ever.
    return console->WaitAtMost(std::chrono::seconds(60));
  }
};

TEST_F(WindowsInteractive, OkOnTheSheetSavesWhatTheOptionsTypedIn) {
  const auto added =
      Work({"share", "add", "DEMO", "TYPEDIN", "--path", "/home", "--description", "Typed in",
            "--interactive"},
           "^New File Share - ", "Return");
  EXPECT_EQ(added.exitCode, 0) << added.err;
  EXPECT_THAT(Linux({"share", "show", "DEMO", "TYPEDIN", "--json"}).out, HasSubstr("Typed in"));
}

TEST_F(WindowsInteractive, CancelOnTheSheetSavesNothingAndSaysCancelled) {
  const std::string before = HostState();
  const auto changed = Work({"share", "change", "DEMO", "PUBLIC", "--description", "Never saved",
                             "--interactive"},
                            "^File Share Properties - ", "Escape");
  EXPECT_EQ(changed.exitCode, 1);
  EXPECT_THAT(changed.err, HasSubstr("cancelled"));
  EXPECT_EQ(HostState(), before);
}

TEST_F(WindowsInteractive, TheSessionsDialogStaysUntilThePersonClosesIt) {
  const auto shown = Work({"sessions", "DEMO", "--interactive"}, "^Active Sessions$", "Escape");
  EXPECT_EQ(shown.exitCode, 0) << shown.err;
  EXPECT_THAT(shown.err, Not(HasSubstr("cancelled")));
}

}  // namespace
}  // namespace windowse2e
