// A transport that answers the program-call component from a host script (HostScript.h): each
// Describe reads a description and each Call a reply from the script of the current run. Once
// the script is used up the system is unreachable, so every run comes to an end.
#pragma once

#include "fuzz/support/FuzzInput.h"
#include "transport/HostTransport.h"

namespace fuzzing {

class ScriptedTransport : public transport::HostTransport {
 public:
  // Answers from script until the next Answer. REQUIRES: script outlives that use.
  void Answer(FuzzInput& script) { script_ = &script; }

  transport::SystemDescription Describe(const std::string& system) override;
  transport::CallReply Call(const transport::CallRequest& request) override;

 private:
  bool Ended() const { return script_ == nullptr || script_->empty(); }

  FuzzInput* script_ = nullptr;
};

}  // namespace fuzzing
