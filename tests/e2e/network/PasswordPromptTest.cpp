// Without SENDREL_PASSWORD the console asks on the terminal, and what is typed is not echoed.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/e2e/network/ConsoleOverNetwork.h"
#include "tests/support/ChildProcess.h"

namespace nete2e {
namespace {

// Runs the admin console as a child whose standard input is the slave side of a pseudo-terminal,
// while its output and errors go to scratch files. The test polls the error file for the prompt,
// types the password on the master side and waits for the child to end. Only then does it read the
// output and what the terminal showed, when the child can add nothing more.
std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The master side of a pseudo-terminal, closed on every exit.
class Terminal {
 public:
  // O_NOCTTY keeps this from becoming the test's own controlling terminal. If a step fails, slave_
  // stays empty and ready() is false.
  Terminal() : master_(posix_openpt(O_RDWR | O_NOCTTY)) {
    if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) {
      slave_ = ptsname(master_);
    }
  }
  ~Terminal() {
    if (master_ >= 0) close(master_);
  }
  bool ready() const { return !slave_.empty(); }
  const std::string& slave() const { return slave_; }
  void Type(const std::string& text) { ASSERT_EQ(write(master_, text.data(), text.size()), static_cast<ssize_t>(text.size())); }
  // What the terminal showed, without waiting.
  std::string Shown() {
    // Without O_NONBLOCK the read after the last byte could wait for more; now it returns -1 and
    // ends the loop.
    fcntl(master_, F_SETFL, O_NONBLOCK);
    std::string shown;
    char buffer[256];
    for (ssize_t got; (got = read(master_, buffer, sizeof(buffer))) > 0;) shown.append(buffer, got);
    return shown;
  }

 private:
  int master_;
  std::string slave_;
};

TEST(PasswordPrompt, AsksOnTheTerminalWithoutEchoing) {
  NetworkWorld world;
  world.ConnectDirectly();
  testsupport::ScopedEnvironment none("SENDREL_PASSWORD", nullptr);
  Terminal terminal;
  ASSERT_TRUE(terminal.ready());

  const std::filesystem::path scratch = testsupport::MakeScratchFolder("prompt");
  const auto out = scratch / "out", err = scratch / "err";
  testsupport::ChildProcess child({SENDREL_ADMIN, "server-name", "DEMO"},
                                 {{0, terminal.slave(), O_RDWR | O_NOCTTY},
                                  testsupport::ChildStream::Writing(1, out),
                                  testsupport::ChildStream::Writing(2, err)});
  ASSERT_TRUE(child.Started());

  // Type only once the prompt shows: echo is off by then.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  // The deadline only ends the polling; the password is typed either way and the checks below
  // decide.
  while (ReadWhole(err).find("Password for tester on DEMO: ") == std::string::npos &&
         std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  terminal.Type(std::string(kPassword) + "\n");
  EXPECT_EQ(child.Wait(), 0) << ReadWhole(err);
  EXPECT_FALSE(ReadWhole(out).empty());
  EXPECT_EQ(terminal.Shown().find(kPassword), std::string::npos);
  // With an error code remove_all reports a failure there and does not throw, so a failed clean-up
  // cannot fail the test.
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
}

}  // namespace
}  // namespace nete2e
