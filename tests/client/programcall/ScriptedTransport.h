// A transport for the component's tests: it knows the systems a test adds, records every
// Describe and every request as the component sent it, and answers calls with the replies the
// test queued (golden byte arrays), oldest first. Without a queued reply a call is refused.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "transport/HostTransport.h"

namespace pctest {

class ScriptedTransport : public transport::HostTransport {
 public:
  // A system that answers Describe with this release and CCSID.
  void AddSystem(const std::string& name, const std::string& release, std::uint16_t ccsid);

  // Queues the reply of the next call.
  void Answer(transport::CallReply reply);
  // Queues a completed reply with these outputs, one per request parameter.
  void AnswerOutputs(std::vector<transport::Bytes> outputs);

  transport::SystemDescription Describe(const std::string& system) override;
  transport::CallReply Call(const transport::CallRequest& request) override;

  const std::vector<std::string>& described() const { return described_; }
  const std::vector<transport::CallRequest>& requests() const { return requests_; }
  const transport::CallRequest& lastRequest() const { return requests_.back(); }

 private:
  std::map<std::string, transport::SystemDescription> systems_;
  std::deque<transport::CallReply> replies_;
  std::vector<std::string> described_;
  std::vector<transport::CallRequest> requests_;
};

}  // namespace pctest
