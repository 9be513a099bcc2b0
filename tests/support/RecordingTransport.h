// A transport for tests that passes every request to a real one (the simulated host) and keeps
// each request and reply, so tests can count round trips, read the exact bytes that crossed,
// and change a reply before the component sees it to inject a fault.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "transport/HostTransport.h"

namespace testsupport {

class RecordingTransport : public transport::HostTransport {
 public:
  // Every exchange seen, in order, shared with the test that installed the transport.
  struct Log {
    std::vector<transport::CallRequest> requests;
    std::vector<transport::CallReply> replies;  // as the component received them
    int describes = 0;
    // When set, called with each reply before it is handed on (and recorded).
    std::function<void(const transport::CallRequest&, transport::CallReply&)> tamper;
  };

  RecordingTransport(std::unique_ptr<transport::HostTransport> inner, std::shared_ptr<Log> log);

  transport::SystemDescription Describe(const std::string& system) override;
  transport::CallReply Call(const transport::CallRequest& request) override;

 private:
  std::unique_ptr<transport::HostTransport> inner_;
  std::shared_ptr<Log> log_;
};

}  // namespace testsupport
