/*
 * Stands in for a host: tests register systems and queue replies, and the client's calls take
 * those replies in the order they were queued. Every description and request is logged before it
 * is answered, so failed ones can be counted too.
 */
#include "tests/client/programcall/ScriptedTransport.h"

namespace pctest {

void ScriptedTransport::AddSystem(const std::string& name, const std::string& release,
                                  std::uint16_t ccsid) {
  transport::SystemDescription description;
  description.reachable = true;
  description.release = release;
  description.ccsid = ccsid;
  // Stored as spelled, while Describe looks names up in upper case, so register them in upper
  // case. A repeated name replaces the earlier description.
  systems_[name] = description;
}

void ScriptedTransport::Answer(transport::CallReply reply) { replies_.push_back(std::move(reply)); }

void ScriptedTransport::AnswerOutputs(std::vector<transport::Bytes> outputs) {
  transport::CallReply reply;
  reply.status = transport::CallReply::Status::Completed;
  reply.outputs = std::move(outputs);
  Answer(std::move(reply));
}

transport::SystemDescription ScriptedTransport::Describe(const std::string& system) {
  described_.push_back(system);
  std::string upper = system;
  // Folds ASCII letters alone, independent of the locale.
  for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  auto known = systems_.find(upper);
  if (known != systems_.end()) return known->second;
  transport::SystemDescription unreachable;
  unreachable.failureText = "system " + upper + " is not reachable";
  return unreachable;
}

transport::CallReply ScriptedTransport::Call(const transport::CallRequest& request) {
  requests_.push_back(request);
  // An empty queue is a refusal, not an error in the test.
  if (replies_.empty()) {
    transport::CallReply refused;
    refused.status = transport::CallReply::Status::Rejected;
    refused.failureText = "no reply scripted";
    return refused;
  }
  transport::CallReply reply = std::move(replies_.front());
  replies_.pop_front();
  return reply;
}

}  // namespace pctest
