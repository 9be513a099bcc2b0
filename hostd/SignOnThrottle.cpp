/*
 * Keeps a count and the time of the latest failure per address, and derives the wait from them on
 * request. It never sleeps itself: the caller asks DelayFor, waits, checks the password and then
 * records the outcome. One mutex guards the map in each public method.
 */
#include "hostd/SignOnThrottle.h"

#include <algorithm>

namespace hostd {
namespace {

// Sweeping the map costs a pass over it: done only when it has grown this large.
constexpr std::size_t kSweepAbove = 1024;

}  // namespace

SignOnThrottle::SignOnThrottle(Clock clock) : clock_(std::move(clock)) {}

std::chrono::milliseconds SignOnThrottle::DelayFor(const std::string& address) {
  std::lock_guard lock(mutex_);
  auto found = failures_.find(address);
  if (found == failures_.end()) return std::chrono::milliseconds(0);
  if (clock_() - found->second.last > kForgetAfter) {
    failures_.erase(found);
    return std::chrono::milliseconds(0);
  }
  // The third failure gives beyond 0 and 500 ms, the fourth 1000 ms, and the seventh reaches the
  // bound of 8000 ms.
  int beyond = found->second.count - kFreeFailures;
  if (beyond < 0) return std::chrono::milliseconds(0);
  // Doubling past the longest delay would overflow long before it mattered.
  std::chrono::milliseconds delay = kFirstDelay;
  for (int i = 0; i < beyond && delay < kLongestDelay; ++i) delay *= 2;
  return std::min(delay, kLongestDelay);
}

void SignOnThrottle::RecordFailure(const std::string& address) {
  std::lock_guard lock(mutex_);
  auto now = clock_();
  if (failures_.size() > kSweepAbove) ForgetQuiet(now);
  Failures& entry = failures_[address];
  // An old entry that no sweep or DelayFor has removed starts again from zero, so this failure
  // counts as its first.
  if (entry.count > 0 && now - entry.last > kForgetAfter) entry.count = 0;
  entry.count += 1;
  entry.last = now;
}

void SignOnThrottle::RecordSuccess(const std::string& address) {
  std::lock_guard lock(mutex_);
  failures_.erase(address);
}

std::size_t SignOnThrottle::trackedAddresses() const {
  std::lock_guard lock(mutex_);
  return failures_.size();
}

void SignOnThrottle::ForgetQuiet(std::chrono::steady_clock::time_point now) {
  std::erase_if(failures_, [&](const auto& entry) { return now - entry.second.last > kForgetAfter; });
}

}  // namespace hostd
