// Addresses as users write them for "connection set": a host and a port, IPv6 in brackets.
#include <gtest/gtest.h>

#include "transport/network/Endpoint.h"

namespace {

using transport::network::ParseEndpoint;

TEST(Endpoint, TakesHostsAndAddressesWithAPort) {
  // Parsing takes the brackets off and Text() puts them back: "[::1]:65535" gives the host "::1"
  // and prints as it was written. Ports 1 and 65535 are the ends of the accepted range.
  const struct {
    const char* text;
    const char* host;
    std::uint16_t port;
    const char* shown;
  } cases[] = {
      {"127.0.0.1:4711", "127.0.0.1", 4711, "127.0.0.1:4711"},
      {"hostd.example.com:1", "hostd.example.com", 1, "hostd.example.com:1"},
      {"[::1]:65535", "::1", 65535, "[::1]:65535"},
  };
  for (const auto& c : cases) {
    std::string problem;
    auto endpoint = ParseEndpoint(c.text, &problem);
    ASSERT_TRUE(endpoint) << c.text << ": " << problem;
    EXPECT_EQ(endpoint->host, c.host);
    EXPECT_EQ(endpoint->port, c.port);
    EXPECT_EQ(endpoint->Text(), c.shown);
  }
}

TEST(Endpoint, RefusesWhatIsNoHostAndPort) {
  // Ports 0 and 65536 lie one step outside the accepted range. An IPv6 address needs its closing
  // bracket followed by a colon, so "[::1]4711" fails too.
  for (const char* text : {"", "host", "host:", ":4711", "host:0", "host:65536", "host:47x1",
                           "host:-1", "[::1]", "[::1]4711", "[::g]:1", "ho st:1", "a/b:1",
                           "host;rm -rf:1", "[]:1"}) {
    std::string problem;
    EXPECT_FALSE(ParseEndpoint(text, &problem)) << text;
    EXPECT_FALSE(problem.empty()) << text;
  }
}

}  // namespace
