/*
 * Answers from the current script while it has bytes left, and after that reports the system as
 * unreachable with one fixed text.
 */
#include "fuzz/support/ScriptedTransport.h"

#include "fuzz/support/HostScript.h"

namespace fuzzing {
namespace {

constexpr const char* kEnded = "the host script has ended";

}  // namespace

transport::SystemDescription ScriptedTransport::Describe(const std::string& system) {
  // Also true before the first Answer, so the null script_ is not dereferenced below.
  if (Ended()) {
    transport::SystemDescription unreachable;
    unreachable.failureText = kEnded;
    return unreachable;
  }
  return ReadDescription(*script_);
}

transport::CallReply ScriptedTransport::Call(const transport::CallRequest& request) {
  if (Ended()) {
    transport::CallReply unreachable;
    unreachable.status = transport::CallReply::Status::Unreachable;
    unreachable.failureText = kEnded;
    return unreachable;
  }
  return ReadReply(*script_, request);
}

}  // namespace fuzzing
