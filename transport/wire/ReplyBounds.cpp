/*
 * Compares a reply's outputs with the receivers its request offered, pairing them by position. The
 * first mismatch is returned as text.
 */
#include "transport/wire/ReplyBounds.h"

namespace transport::wire {
namespace {

std::size_t ReceiverLength(const Parameter& parameter) {
  switch (parameter.usage) {
    case Usage::Input:
      return 0;
    case Usage::Output:
      return parameter.outputLength;
    case Usage::InputOutput:
      // An InputOutput parameter gets its answer back in the place of its data, so the data's size
      // is the limit and outputLength plays no part.
      return parameter.data.size();
  }
  return 0;
}

}  // namespace

std::optional<std::string> ReplyMisfit(const CallReply& reply, const CallRequest& request) {
  // This must come before the count check, which would otherwise refuse an empty reply to a
  // request with parameters.
  if (reply.outputs.empty()) return std::nullopt;
  if (reply.outputs.size() != request.parameters.size()) {
    return "the reply carries " + std::to_string(reply.outputs.size()) + " outputs for " +
           std::to_string(request.parameters.size()) + " parameters";
  }
  for (std::size_t i = 0; i < reply.outputs.size(); ++i) {
    std::size_t room = ReceiverLength(request.parameters[i]);
    if (reply.outputs[i].size() > room) {
      return "parameter " + std::to_string(i + 1) + " comes back with " +
             std::to_string(reply.outputs[i].size()) + " bytes for a receiver of " + std::to_string(room);
    }
  }
  return std::nullopt;
}

}  // namespace transport::wire
