// The outcome of one step inside the program-call component: success, or a readable reason
// (UTF-8) that ends up as the text of a kind-3 error record, with the kind of failure when the
// step knows it (the caller that knows more gives the kind otherwise). Errors are values here;
// nothing in the component throws across its interface. Success holds no string, so the
// decoder's per-field results cost a null pointer.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "client/programcall/PcLastFailure.h"

namespace programcall {

class Status {
 public:
  // Success.
  Status() = default;
  Status(const Status& other)
      : failure_(other.failure_ ? std::make_unique<Failure>(*other.failure_) : nullptr) {}
  Status& operator=(const Status& other) {
    failure_ = other.failure_ ? std::make_unique<Failure>(*other.failure_) : nullptr;
    return *this;
  }
  Status(Status&&) noexcept = default;
  Status& operator=(Status&&) noexcept = default;

  // A failure with its reason; its kind is left to the caller.
  static Status Error(std::string reason) { return Error(PC_FAILURE_NONE, std::move(reason)); }

  // A failure of a known kind.
  static Status Error(PcFailureKind kind, std::string reason) {
    Status status;
    status.failure_ = std::make_unique<Failure>(Failure{kind, std::move(reason)});
    return status;
  }

  bool ok() const { return failure_ == nullptr; }
  // The reason of a failure; empty for success.
  const std::string& reason() const { return failure_ ? failure_->reason : Empty(); }
  // The kind a failure was given, or fallback when it was given none (and for success).
  PcFailureKind kindOr(PcFailureKind fallback) const {
    return failure_ && failure_->kind != PC_FAILURE_NONE ? failure_->kind : fallback;
  }

  // The same failure, its reason led by context ("parameter 0: "); success stays success.
  Status Within(std::string_view context) const {
    if (ok()) return Status();
    return Error(failure_->kind, std::string(context) + failure_->reason);
  }

 private:
  struct Failure {
    PcFailureKind kind;
    std::string reason;
  };

  static const std::string& Empty() {
    static const std::string empty;
    return empty;
  }

  std::unique_ptr<Failure> failure_;
};

}  // namespace programcall
