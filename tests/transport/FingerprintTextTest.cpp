// The one written form of a certificate fingerprint that the server shows and the transports
// pin and compare: a pin made on one side must match, byte for byte, the text of the other.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "transport/wire/FingerprintText.h"

namespace transport::wire {
namespace {

TEST(FingerprintText, WritesUpperCaseHexPairsSeparatedByColons) {
  struct Case {
    std::vector<std::uint8_t> digest;
    const char* text;
  };
  const Case cases[] = {
      {{}, ""},
      {{0x0A}, "0A"},
      {{0xAB, 0x01, 0xFF, 0x00}, "AB:01:FF:00"},
  };
  for (const Case& test : cases) EXPECT_EQ(FingerprintText(test.digest), test.text);
  const std::vector<std::uint8_t> sha256(32, 0xC3);
  EXPECT_EQ(FingerprintText(sha256).size(), 32 * 3 - 1);
}

}  // namespace
}  // namespace transport::wire
