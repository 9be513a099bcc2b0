// The outcome of one step inside the program-call component: success, or a readable reason
// (UTF-8) that ends up as the text of a kind-3 error record. Errors are values here; nothing in
// the component throws across its interface.
#pragma once

#include <string>
#include <utility>

namespace programcall {

class Status {
 public:
  // Success.
  Status() = default;

  // A failure with its reason; the reason must not be empty.
  static Status Error(std::string reason) { return Status(std::move(reason)); }

  bool ok() const { return reason_.empty(); }
  const std::string& reason() const { return reason_; }

 private:
  explicit Status(std::string reason) : reason_(std::move(reason)) {}

  std::string reason_;
};

}  // namespace programcall
