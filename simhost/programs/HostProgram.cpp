/*
 * Builds the three kinds of reply a program can end with, so that programs treat outputs alike.
 */
#include "simhost/programs/HostProgram.h"

#include <utility>

namespace simhost {
namespace {

// There is one slot per parameter, empty or not, so a program can fill an output by its
// parameter's index.
std::vector<transport::Bytes> EchoedOutputs(const transport::CallRequest& request) {
  std::vector<transport::Bytes> outputs(request.parameters.size());
  for (std::size_t i = 0; i < request.parameters.size(); ++i) {
    if (request.parameters[i].usage == transport::Usage::InputOutput) {
      outputs[i] = request.parameters[i].data;
    }
  }
  return outputs;
}

}  // namespace

// Takes the message by value and moves it into the reply, so callers can hand over a refusal they
// no longer need.
transport::CallReply FailedReply(const transport::CallRequest& request,
                                 transport::HostMessage message) {
  transport::CallReply reply;
  reply.status = transport::CallReply::Status::Failed;
  reply.outputs = EchoedOutputs(request);
  reply.messages.push_back(std::move(message));
  return reply;
}

transport::CallReply CompletedReply(const transport::CallRequest& request) {
  transport::CallReply reply;
  reply.status = transport::CallReply::Status::Completed;
  reply.outputs = EchoedOutputs(request);
  return reply;
}

// Sets no outputs, not even the input/output echoes, and gives the reason as text instead of a
// host message.
transport::CallReply RejectedReply(std::string reason) {
  transport::CallReply reply;
  reply.status = transport::CallReply::Status::Rejected;
  reply.failureText = std::move(reason);
  return reply;
}

}  // namespace simhost
