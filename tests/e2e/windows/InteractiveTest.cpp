// `--interactive` on Windows: the options are typed into the real comctl32 sheet, which then
// stays on the desktop for the person; what the person presses there (here on the test's own
// display) decides the outcome, as on Linux: OK exits 0 with the share saved, Cancel exits 1
// with "cancelled" and nothing saved. The sessions dialog waits for the person alike.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/e2e/windows/TwoConsoles.h"
#include "tests/support/wine/DesktopPerson.h"

namespace windowse2e {
namespace {

using testing::HasSubstr;
using testing::Not;

// What the person does in a window before closing it: keys (to reach a field, to work a menu),
// then the text typed there, if any.
struct PersonInput {
  std::vector<std::string> keys;
  std::string text;
};

class WindowsInteractive : public TwoConsoles {
 protected:
  // Starts the Windows console with the words, waits for its window, lets the person work in
  // it (when `input` says how) and closes it with the key.
  testsupport::ConsoleResult Work(const std::vector<std::string>& args, const std::string& title,
                                  const std::string& key, const PersonInput& input = {}) {
    auto console = testsupport::StartWindowsProgram("sendrel-admin.exe", args);
    if (!input.keys.empty() || !input.text.empty()) {
      EXPECT_TRUE(testsupport::TypeInto(title, input.keys, input.text))
          << "the person could not work in \"" << title << "\"";
    }
    EXPECT_TRUE(testsupport::CloseWithKey(title, key)) << "no window \"" << title << "\" closed";
    // A window the key did not close would wait for its person for ever.
    return console->WaitAtMost(std::chrono::seconds(60));
  }
};

// The options fill the name and the path; the person reaches the description by its label's
// mnemonic and types it, which no option said.
TEST_F(WindowsInteractive, OkOnTheSheetSavesWhatTheOptionsAndThePersonTypedIn) {
  const auto added =
      Work({"share", "add", "DEMO", "TYPEDIN", "--path", "/home", "--interactive"},
           "^New File Share - ", "Return", {{"alt+d"}, "Typed by the person"});
  EXPECT_EQ(added.exitCode, 0) << added.err;
  const std::string saved = Linux({"share", "show", "DEMO", "TYPEDIN", "--json"}).out;
  EXPECT_THAT(saved, HasSubstr("\"path\": \"/home\""));
  EXPECT_THAT(saved, HasSubstr("\"description\": \"Typed by the person\""));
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

// The person selects the first session (ALICE's), ends it from the Edit menu, then closes the
// dialog: only a dialog left to its person ends a session.
TEST_F(WindowsInteractive, TheSessionsDialogStaysUntilThePersonClosesIt) {
  const auto shown = Work({"sessions", "DEMO", "--interactive"}, "^Active Sessions$", "Escape",
                          {{"Home", "alt+e", "s"}, ""});
  EXPECT_EQ(shown.exitCode, 0) << shown.err;
  EXPECT_THAT(shown.err, Not(HasSubstr("cancelled")));
  const std::string left = Linux({"sessions", "DEMO"}).out;
  EXPECT_THAT(left, Not(HasSubstr("ALICE")));
  EXPECT_THAT(left, HasSubstr("BRUNO"));
}

}  // namespace
}  // namespace windowse2e
