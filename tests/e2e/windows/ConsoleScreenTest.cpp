// The console's screen (`ui`) of sendrel-admin.exe under Wine, worked as a person works it: the
// real window is found on the run's display by its caption, keys go to it through the X server,
// and what the screen did is read from the host afterwards with the Linux console, and from the
// exit status. The systems it lists are the ones the Windows console has connection settings
// for, reached at one sendrel-hostd.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ConsoleRun.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempHome.h"
#include "tests/support/network/HostdProcess.h"
#include "tests/support/wine/WinePrefix.h"

extern char** environ;

namespace windowse2e {
namespace {

constexpr const char* kUser = "tester";
constexpr const char* kPassword = "secret";
constexpr const char* kSystemsCaption = "^sendrel-admin: systems$";
constexpr const char* kRemoveCaption = "^Remove Share$";

std::string SharesCaption(const std::string& system) {
  return "^sendrel-admin: shares of " + system + "$";
}

testsupport::ConsoleResult Linux(const std::vector<std::string>& args,
                                 const std::string& input = {}) {
  return testsupport::RunProgram(SENDREL_ADMIN, args, input);
}

// sendrel-admin.exe running under Wine while the test works its window; killed if the test
// leaves it running.
class RunningConsole {
 public:
  explicit RunningConsole(const std::vector<std::string>& args)
      : scratch_(testsupport::MakeScratchFolder("screen")) {
    std::vector<std::string> words{"/usr/bin/wine",
                                   (testsupport::WindowsBinDir() / "sendrel-admin.exe").string()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::string out = (scratch_ / "out").string(), err = (scratch_ / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (posix_spawn(&child_, argv[0], &actions, nullptr, argv.data(), environ) != 0) child_ = -1;
    posix_spawn_file_actions_destroy(&actions);
  }

  ~RunningConsole() {
    if (child_ > 0) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
  }
  RunningConsole(const RunningConsole&) = delete;
  RunningConsole& operator=(const RunningConsole&) = delete;

  // The exit status once it has ended by itself; -1 when it did not within a minute (it is
  // killed then) or did not exit normally.
  int Wait() {
    for (int tick = 0; tick < 600 && child_ > 0; ++tick) {
      int status = 0;
      if (waitpid(child_, &status, WNOHANG) == child_) {
        child_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return -1;
  }

 private:
  std::filesystem::path scratch_;
  pid_t child_ = -1;
};

// The window whose caption matches, once it is visible; empty when none is within a minute.
std::string WaitForWindow(const std::string& caption) {
  const testsupport::ConsoleResult found = testsupport::RunProgram(
      "/usr/bin/timeout",
      {"60", "xdotool", "search", "--sync", "--onlyvisible", "--name", caption});
  return found.out.substr(0, found.out.find('\n'));
}

// Waits until no visible window has the caption, for a minute at most; true when none has.
bool WaitUntilGone(const std::string& caption) {
  for (int tick = 0; tick < 600; ++tick) {
    if (testsupport::RunProgram("/usr/bin/xdotool", {"search", "--onlyvisible", "--name", caption})
            .exitCode != 0) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// Focuses the window and types the keys (X key names: Delete, Down, Return, Escape, y, q).
void Press(const std::string& window, const std::vector<std::string>& keys) {
  std::vector<std::string> args{"windowfocus", "--sync", window, "key", "--delay", "50"};
  args.insert(args.end(), keys.begin(), keys.end());
  const testsupport::ConsoleResult pressed = testsupport::RunProgram("/usr/bin/xdotool", args);
  ASSERT_EQ(pressed.exitCode, 0) << pressed.err;
}

// Answers the confirmation box of Del with `key` and waits until it has closed.
void AnswerRemoveBox(const std::string& key) {
  const std::string box = WaitForWindow(kRemoveCaption);
  ASSERT_FALSE(box.empty()) << "no box asked whether to remove the share";
  ASSERT_NO_FATAL_FAILURE(Press(box, {key}));
  ASSERT_TRUE(WaitUntilGone(kRemoveCaption)) << "the box stayed after " << key;
}

// The display has one keyboard focus: a test that types into its windows holds this lock, so
// that no other such test run beside it (CTest runs the cases in parallel) takes the focus away.
class DisplayFocusLock {
 public:
  DisplayFocusLock() {
    const char* tmp = std::getenv("SENDREL_TEST_TMP");
    const std::filesystem::path folder =
        tmp != nullptr ? tmp : std::filesystem::temp_directory_path();
    std::filesystem::create_directories(folder);
    const char* display = std::getenv("DISPLAY");
    const std::string name =
        "display-focus" + std::string(display != nullptr ? display : "") + ".lock";
    descriptor_ = open((folder / name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor_ >= 0) flock(descriptor_, LOCK_EX);
  }
  ~DisplayFocusLock() {
    if (descriptor_ >= 0) close(descriptor_);  // closing lets the lock go
  }
  DisplayFocusLock(const DisplayFocusLock&) = delete;
  DisplayFocusLock& operator=(const DisplayFocusLock&) = delete;

 private:
  int descriptor_ = -1;
};

// A seeded host served by sendrel-hostd, and the Windows console's settings for DEMO and MIDDLE
// at it, so its screen lists those two, in that order.
class ConsoleScreenOnWindows : public testing::Test {
 protected:
  void SetUp() override {
    auto reset = Linux({"sim", "reset"});
    ASSERT_EQ(reset.exitCode, 0) << reset.err;
    for (const char* system : {"DEMO", "MIDDLE"}) {
      auto added = Linux({"sim", "add-user", system, kUser}, std::string(kPassword) + "\n");
      ASSERT_EQ(added.exitCode, 0) << added.err;
    }
    hostd_ = std::make_unique<testsupport::HostdProcess>(SENDREL_HOSTD);
    for (const char* system : {"MIDDLE", "DEMO"}) {
      auto set = testsupport::RunWindowsProgram(
          "sendrel-admin.exe", {"connection", "set", system, hostd_->address(), "--user", kUser});
      ASSERT_EQ(set.exitCode, 0) << set.err;
    }
  }

  DisplayFocusLock focus_;
  testsupport::TempHome home_;
  testsupport::WinePrefix prefix_;
  testsupport::ScopedEnvironment password_{"SENDREL_PASSWORD", kPassword};
  testsupport::ScopedEnvironment locale_{"LC_ALL", "C.UTF-8"};
  std::unique_ptr<testsupport::HostdProcess> hostd_;
};

// The first share is ARCHIVE, the next BACKUP: No keeps the first, Yes on the next removes it
// through the module, and Q quits with 0.
TEST_F(ConsoleScreenOnWindows, DelRemovesTheSelectedShareOnlyWhenThePersonSaysYes) {
  RunningConsole console({"ui", "DEMO"});
  const std::string window = WaitForWindow(SharesCaption("DEMO"));
  ASSERT_FALSE(window.empty()) << "the shares of DEMO were not shown";

  ASSERT_NO_FATAL_FAILURE(Press(window, {"Delete"}));
  ASSERT_NO_FATAL_FAILURE(AnswerRemoveBox("n"));
  ASSERT_NO_FATAL_FAILURE(Press(window, {"Down", "Delete"}));
  ASSERT_NO_FATAL_FAILURE(AnswerRemoveBox("y"));
  ASSERT_NO_FATAL_FAILURE(Press(window, {"q"}));

  EXPECT_EQ(console.Wait(), 0);
  const std::string shares = Linux({"shares", "DEMO", "--json"}).out;
  EXPECT_THAT(shares, testing::HasSubstr("\"ARCHIVE\""));
  EXPECT_THAT(shares, testing::Not(testing::HasSubstr("\"BACKUP\"")));
  EXPECT_THAT(shares, testing::HasSubstr("\"PUBLIC\""));
}

// The systems come from the connection settings, by name: Down and Enter open the second one's
// shares, Esc goes back to the systems, and Q there quits with 0 having changed nothing.
TEST_F(ConsoleScreenOnWindows, TheSystemsAreTheConnectionSettingsAndEscGoesBackToThem) {
  const std::string before = Linux({"shares", "MIDDLE", "--json"}).out;
  RunningConsole console({"ui"});
  const std::string window = WaitForWindow(kSystemsCaption);
  ASSERT_FALSE(window.empty()) << "the systems were not shown";

  ASSERT_NO_FATAL_FAILURE(Press(window, {"Down", "Return"}));
  ASSERT_FALSE(WaitForWindow(SharesCaption("MIDDLE")).empty()) << "Enter did not open MIDDLE";
  ASSERT_NO_FATAL_FAILURE(Press(window, {"Escape"}));
  ASSERT_FALSE(WaitForWindow(kSystemsCaption).empty()) << "Esc did not go back to the systems";
  ASSERT_NO_FATAL_FAILURE(Press(window, {"q"}));

  EXPECT_EQ(console.Wait(), 0);
  EXPECT_EQ(Linux({"shares", "MIDDLE", "--json"}).out, before);
}

}  // namespace
}  // namespace windowse2e
