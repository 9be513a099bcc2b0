// Which TLS 1.2 suites the Windows connection takes after the handshake, from what Windows and
// Wine report: the suite's name where it names the part, the algorithm ids where it does not.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "transport/network/NegotiatedSuite.h"

namespace transport::network {
namespace {

constexpr const char* kNoAead = "the server's suite has no authenticated encryption";
constexpr const char* kNoForwardSecrecy = "the server's key exchange is not forward-secret";

struct Case {
  const char* what;
  NegotiatedSuite suite;
  std::optional<std::string> refused;
};

TEST(NegotiatedSuite, TakesForwardSecretAeadSuitesOnly) {
  const Case cases[] = {
      // Windows names every suite in full; a CBC suite's MAC may be a SHA-2 as well.
      {"GCM", {"TLS_ECDHE_RSA_WITH_AES_128_GCM_SHA256", true, 0}, std::nullopt},
      {"ChaCha20-Poly1305", {"TLS_ECDHE_ECDSA_WITH_CHACHA20_POLY1305_SHA256", true, 0},
       std::nullopt},
      {"CCM", {"TLS_ECDHE_ECDSA_WITH_AES_128_CCM_8", true, 0}, std::nullopt},
      {"CBC with SHA-256", {"TLS_ECDHE_RSA_WITH_AES_128_CBC_SHA256", true, 256}, kNoAead},
      {"CBC with SHA-384", {"TLS_ECDHE_ECDSA_WITH_AES_256_CBC_SHA384", true, 384}, kNoAead},
      {"CBC with SHA-1", {"TLS_ECDHE_RSA_WITH_AES_256_CBC_SHA", true, 160}, kNoAead},
      {"RC4", {"TLS_ECDHE_RSA_WITH_RC4_128_SHA", true, 160}, kNoAead},
      {"RSA key exchange", {"TLS_RSA_WITH_AES_128_GCM_SHA256", false, 0}, kNoForwardSecrecy},
      {"finite-field DH", {"TLS_DHE_RSA_WITH_AES_256_GCM_SHA384", false, 0}, kNoForwardSecrecy},
      // The name settles what it names, whatever the ids say.
      {"CBC named, no MAC reported", {"TLS_ECDHE_RSA_WITH_AES_128_CBC_SHA256", true, 0}, kNoAead},
      {"static exchange named, ephemeral id", {"TLS_RSA_WITH_AES_128_GCM_SHA256", true, 0},
       kNoForwardSecrecy},
      // Wine names the mode of GCM and CCM but not their hash, and nothing of ChaCha20.
      {"Wine's GCM", {"TLS_ECDHE_ECDSA_WITH_AES_128_GCM_<unknown>", true, 0}, std::nullopt},
      {"Wine's ChaCha20", {"TLS_ECDHE_ECDSA_WITH_<unknown>_0_<unknown>_<unknown>", true, 0},
       std::nullopt},
      {"unnamed cipher with a MAC", {"TLS_ECDHE_ECDSA_WITH_<unknown>_0_<unknown>_<unknown>", true,
                                     256}, kNoAead},
      {"unnamed exchange, not ephemeral", {"TLS_<unknown>_WITH_AES_128_GCM_SHA256", false, 0},
       kNoForwardSecrecy},
      // No name at all: the ids alone.
      {"ids of an AEAD suite", {"", true, 0}, std::nullopt},
      {"ids of a MAC'd suite", {"", true, 256}, kNoAead},
      {"ids of a static exchange", {"", false, 0}, kNoForwardSecrecy},
      {"a name of another form", {"ECDHE-RSA-AES128-SHA256", true, 256}, kNoAead},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(RefusedSuite(test.suite), test.refused) << test.what << ": " << test.suite.name;
  }
}

}  // namespace
}  // namespace transport::network
