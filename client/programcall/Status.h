// The outcome of one step inside the program-call component: success, or a readable reason
// (UTF-8) that ends up as the text of a kind-3 error record. Errors are values here; nothing in
// the component throws across its interface. Success holds no string, so the decoder's
// per-field results cost a null pointer.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace programcall {

class Status {
 public:
  // Success.
  Status() = default;
  Status(const Status& other)
      : reason_(other.reason_ ? std::make_unique<std::string>(*other.reason_) : nullptr) {}
  Status& operator=(const Status& other) {
    reason_ = other.reason_ ? std::make_unique<std::string>(*other.reason_) : nullptr;
    return *this;
  }
  Status(Status&&) noexcept = default;
  Status& operator=(Status&&) noexcept = default;

  // A failure with its reason.
  static Status Error(std::string reason) {
    Status status;
    status.reason_ = std::make_unique<std::string>(std::move(reason));
    return status;
  }

  bool ok() const { return reason_ == nullptr; }
  // The reason of a failure; empty for success.
  const std::string& reason() const { return reason_ ? *reason_ : Empty(); }

 private:
  static const std::string& Empty() {
    static const std::string empty;
    return empty;
  }

  std::unique_ptr<std::string> reason_;
};

}  // namespace programcall
