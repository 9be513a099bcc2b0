// The outcome of an operation on the simulated host: success, or a failure of a named kind
// with a readable message (UTF-8) that names the system concerned. Operations return it
// instead of throwing, so the console can turn it into an exit status and a one-line reason.
#pragma once

#include <string>
#include <utility>

namespace simhost {

class Status {
 public:
  enum class Code {
    Ok,
    NotFound,         // the named system (or share) does not exist
    InvalidArgument,  // the request itself is wrong: bad release, name too long, ...
    AlreadyExists,    // a system or share of that name is there already
    StoreFailure,     // the host's database could not be read or written
  };

  Status() = default;
  static Status Ok() { return Status(); }
  static Status NotFound(std::string message) { return Status(Code::NotFound, std::move(message)); }
  static Status InvalidArgument(std::string message) {
    return Status(Code::InvalidArgument, std::move(message));
  }
  static Status AlreadyExists(std::string message) {
    return Status(Code::AlreadyExists, std::move(message));
  }
  static Status StoreFailure(std::string message) {
    return Status(Code::StoreFailure, std::move(message));
  }

  bool ok() const { return code_ == Code::Ok; }
  Code code() const { return code_; }
  // Empty on success.
  const std::string& message() const { return message_; }

 private:
  Status(Code code, std::string message) : code_(code), message_(std::move(message)) {}

  Code code_ = Code::Ok;
  std::string message_;
};

}  // namespace simhost
