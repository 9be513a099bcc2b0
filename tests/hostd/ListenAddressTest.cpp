// The listening address: the forms the server takes, which of them are loopback, and the
// command line refusing a non-loopback address unless --allow-remote is given.
#include <gtest/gtest.h>

#include "hostd/ListenAddress.h"
#include "hostd/ServerOptions.h"

namespace {

TEST(ListenAddressTest, ParsesTheFormsItTakesAndTellsLoopback) {
  struct {
    const char* text;
    bool valid;
    bool loopback;
  } cases[] = {
      {"127.0.0.1:7443", true, true},  {"127.9.8.7:0", true, true},     {"localhost:65535", true, true},
      {"[::1]:7443", true, true},      {"[::ffff:127.0.0.1]:1", true, true},
      {"0.0.0.0:7443", true, false},   {"192.168.1.5:7443", true, false}, {"[::]:7443", true, false},
      {"128.0.0.1:1", true, false},
      {"127.0.0.1", false, false},     {"127.0.0.1:65536", false, false}, {"127.0.0.1:-1", false, false},
      {"127.0.0.1:", false, false},    {"::1:7443", false, false},       {"example.org:7443", false, false},
      {"127.0.0.1:80x", false, false}, {"", false, false},
  };
  for (const auto& c : cases) {
    std::string error;
    auto address = hostd::ParseListenAddress(c.text, &error);
    EXPECT_EQ(address.has_value(), c.valid) << c.text << ": " << error;
    if (address) {
      EXPECT_EQ(address->IsLoopback(), c.loopback) << c.text;
    } else {
      // A refusal must come with a reason, whatever its words.
      EXPECT_FALSE(error.empty()) << c.text;
    }
  }
}

TEST(ListenAddressTest, TheCommandLineRefusesRemoteAddressesUnlessAllowed) {
  struct {
    std::vector<std::string> words;
    bool accepted;
    const char* error;
  } cases[] = {
      {{"--listen", "127.0.0.1:0"}, true, ""},
      {{"--listen", "0.0.0.0:7443"}, false, "is not a loopback address"},
      {{"--allow-remote", "--listen", "0.0.0.0:7443"}, true, ""},
      {{}, false, "--listen ADDRESS:PORT is required"},
      {{"--listen"}, false, "--listen needs a value"},
      {{"--listen", "127.0.0.1:0", "--max-connections", "0"}, false, "--max-connections takes"},
      {{"--listen", "127.0.0.1:0", "--bogus", "1"}, false, "unknown option '--bogus'"},
  };
  for (const auto& c : cases) {
    hostd::ParsedOptions parsed = hostd::ParseServerOptions(c.words);
    EXPECT_EQ(parsed.settings.has_value(), c.accepted) << parsed.error;
    // The error is matched as a fragment, so the rest of a message may change without breaking a
    // row.
    EXPECT_NE(parsed.error.find(c.error), std::string::npos) << parsed.error;
  }
}

}  // namespace
