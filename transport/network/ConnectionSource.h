// A TLS connection as the frame reader's byte source, every read bounded by one deadline. It
// notes whether any byte arrived and what broke the reading, so a caller can tell a reply that
// never began from one that broke off.
#pragma once

#include "transport/network/Deadline.h"
#include "transport/network/Fault.h"
#include "transport/network/TlsConnection.h"
#include "transport/wire/ByteSource.h"

namespace transport::network {

class ConnectionSource : public wire::ByteSource {
 public:
  // REQUIRES: connection and deadline outlive the source.
  ConnectionSource(TlsConnection& connection, const Deadline& deadline)
      : connection_(connection), deadline_(deadline) {}

  wire::SourceRead Read(std::span<std::uint8_t> buffer) override {
    std::optional<std::size_t> count = connection_.ReadSome(buffer, deadline_, &fault_);
    if (!count) return {0, fault_.detail.empty() ? std::string("the read failed") : fault_.detail};
    if (*count > 0) anyArrived_ = true;
    return {*count, std::nullopt};
  }

  bool anyArrived() const { return anyArrived_; }
  // What broke the reading, after a read that failed.
  const Fault& fault() const { return fault_; }

 private:
  TlsConnection& connection_;
  const Deadline& deadline_;
  Fault fault_;
  bool anyArrived_ = false;
};

}  // namespace transport::network
