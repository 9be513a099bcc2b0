// The slow-down of guessing, on a clock the test moves: free failures, doubling delays up to
// the bound, one address never slowing another, and failures forgotten after a quiet spell or
// a success.
#include <gtest/gtest.h>

#include "hostd/SignOnThrottle.h"

namespace {

using hostd::SignOnThrottle;
using std::chrono::milliseconds;

class SignOnThrottleTest : public testing::Test {
 protected:
  // Declared before throttle_, whose clock reads it, so it has its value before the throttle is
  // built. Time stands still until a test adds to it.
  std::chrono::steady_clock::time_point now_{};
  SignOnThrottle throttle_{[this] { return now_; }};

  void Fail(const std::string& address, int times) {
    for (int i = 0; i < times; ++i) throttle_.RecordFailure(address);
  }
};

TEST_F(SignOnThrottleTest, DelaysDoubleAfterTheFreeFailuresUpToTheBound) {
  // The third failure brings 500 ms and each further one doubles it: 5 failures give 500 * 2 * 2 =
  // 2000, and 7 give 500 * 16 = 8000, the bound. The row with 40 shows that the doubling stops
  // there.
  const std::pair<int, milliseconds> expected[] = {
      {0, milliseconds(0)},    {1, milliseconds(0)},    {3, milliseconds(500)}, {4, milliseconds(1000)},
      {5, milliseconds(2000)}, {7, milliseconds(8000)}, {40, milliseconds(8000)},
  };
  for (const auto& [failures, delay] : expected) {
    // A throttle for each row, or the failures of earlier rows would add up.
    SignOnThrottle throttle([this] { return now_; });
    for (int i = 0; i < failures; ++i) throttle.RecordFailure("10.0.0.1");
    EXPECT_EQ(throttle.DelayFor("10.0.0.1"), delay) << failures << " failures";
  }
}

TEST_F(SignOnThrottleTest, OneAddressDoesNotSlowAnother) {
  Fail("10.0.0.1", 6);
  EXPECT_GT(throttle_.DelayFor("10.0.0.1"), milliseconds(0));
  EXPECT_EQ(throttle_.DelayFor("10.0.0.2"), milliseconds(0));
}

TEST_F(SignOnThrottleTest, FailuresAreForgottenAfterQuietOrOnSuccess) {
  Fail("10.0.0.1", 6);
  now_ += SignOnThrottle::kForgetAfter - std::chrono::seconds(1);
  EXPECT_GT(throttle_.DelayFor("10.0.0.1"), milliseconds(0)) << "forgotten too early";
  // Now one second past the limit, counted from the last failure. The question asked at one second
  // short did not start the quiet spell again.
  now_ += std::chrono::seconds(2);
  EXPECT_EQ(throttle_.DelayFor("10.0.0.1"), milliseconds(0));

  Fail("10.0.0.3", 6);
  throttle_.RecordSuccess("10.0.0.3");
  EXPECT_EQ(throttle_.DelayFor("10.0.0.3"), milliseconds(0));
}

TEST_F(SignOnThrottleTest, QuietAddressesAreDroppedSoTheTableStaysBounded) {
  for (int i = 0; i < 2000; ++i) throttle_.RecordFailure("10.1." + std::to_string(i / 256) + "." + std::to_string(i % 256));
  now_ += SignOnThrottle::kForgetAfter + std::chrono::seconds(1);
  throttle_.RecordFailure("10.9.9.9");
  // The one left is the address just recorded.
  EXPECT_EQ(throttle_.trackedAddresses(), 1u);
}

}  // namespace
