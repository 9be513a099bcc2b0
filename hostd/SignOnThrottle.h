// Slows down guessing: every address may fail to sign on a few times freely; after that each
// further attempt from it waits before its password is checked, twice as long as the one
// before, up to a bound. An address's failures are forgotten after a quiet spell or on a
// sign-on that succeeds. Shared by every connection's thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace hostd {

class SignOnThrottle {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  static constexpr int kFreeFailures = 3;
  static constexpr std::chrono::milliseconds kFirstDelay{500};
  static constexpr std::chrono::milliseconds kLongestDelay{8000};
  static constexpr std::chrono::minutes kForgetAfter{15};

  explicit SignOnThrottle(Clock clock = &std::chrono::steady_clock::now);

  // How long an attempt from the address waits now before its password is checked.
  std::chrono::milliseconds DelayFor(const std::string& address);
  void RecordFailure(const std::string& address);
  void RecordSuccess(const std::string& address);

  // Addresses with failures remembered; bounded by dropping the quiet ones.
  std::size_t trackedAddresses() const;

 private:
  struct Failures {
    int count = 0;
    std::chrono::steady_clock::time_point last;
  };

  // Drops addresses quiet for longer than kForgetAfter. REQUIRES: mutex_ held.
  void ForgetQuiet(std::chrono::steady_clock::time_point now);

  Clock clock_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Failures> failures_;
};

}  // namespace hostd
