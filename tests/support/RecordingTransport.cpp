/*
 * Forwards each describe and call to the wrapped transport and notes the exchange in the shared
 * log.
 */
#include "tests/support/RecordingTransport.h"

namespace testsupport {

RecordingTransport::RecordingTransport(std::unique_ptr<transport::HostTransport> inner,
                                       std::shared_ptr<Log> log)
    : inner_(std::move(inner)), log_(std::move(log)) {}

transport::SystemDescription RecordingTransport::Describe(const std::string& system) {
  ++log_->describes;
  return inner_->Describe(system);
}

transport::CallReply RecordingTransport::Call(const transport::CallRequest& request) {
  transport::CallReply reply = inner_->Call(request);
  // Tampering comes before recording, so the log holds the same altered reply the caller gets.
  if (log_->tamper) log_->tamper(request, reply);
  log_->requests.push_back(request);
  log_->replies.push_back(reply);
  return reply;
}

}  // namespace testsupport
