// A point in time that ends a wait; every blocking step of a connection takes one, so no wait
// outlasts the time-out it belongs to.
#pragma once

#include <chrono>

namespace transport::network {

class Deadline {
 public:
  explicit Deadline(std::chrono::milliseconds timeout)
      : end_(std::chrono::steady_clock::now() + timeout) {}

  bool Expired() const { return std::chrono::steady_clock::now() >= end_; }

  // What is left, in whole milliseconds rounded up, for poll(); 0 once expired.
  int PollMilliseconds() const {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(
        end_ - std::chrono::steady_clock::now());
    if (left.count() <= 0) return 0;
    constexpr long long kLongest = 24LL * 60 * 60 * 1000;
    return static_cast<int>(left.count() < kLongest ? left.count() : kLongest);
  }

 private:
  std::chrono::steady_clock::time_point end_;
};

}  // namespace transport::network
