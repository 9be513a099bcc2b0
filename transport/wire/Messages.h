// The payloads of the six frame kinds, with an encoder and a bounds-checked decoder for each.
// A decoder refuses a payload that ends early, holds bytes after its last field, counts more
// items than it carries, or names a value outside its enumeration; it never reads outside the
// payload it was given.
//
// Layout: integers big-endian, texts and byte strings as a 4-byte length and the bytes.
//   sign-on request  user, password
//   sign-on reply    accepted (1 byte, 0 or 1), refusal text
//   describe request system
//   describe reply   reachable (1 byte), release, ccsid (2 bytes), failure text
//   call request     system, program, count (4 bytes), then per parameter:
//                    usage (1 byte), receiver length (4 bytes), data
//   call reply       status (1 byte), output count, outputs (each as far as the host wrote
//                    it), message count, messages (id, text, substitution), failure text
#pragma once

#include <span>
#include <string>

#include "transport/HostTransport.h"
#include "transport/wire/Decoded.h"

namespace transport::wire {

struct SignOnRequest {
  std::string user;      // user profile as typed; the host compares it upper-cased
  std::string password;  // travels only inside TLS
};

struct SignOnReply {
  bool accepted = false;
  std::string refusal;  // when not accepted: why, readable (UTF-8)
};

struct DescribeRequest {
  std::string system;
};

Bytes EncodeSignOnRequest(const SignOnRequest& request);
Bytes EncodeSignOnReply(const SignOnReply& reply);
Bytes EncodeDescribeRequest(const DescribeRequest& request);
Bytes EncodeDescribeReply(const SystemDescription& description);
Bytes EncodeCallRequest(const CallRequest& request);
Bytes EncodeCallReply(const CallReply& reply);

Decoded<SignOnRequest> DecodeSignOnRequest(std::span<const std::uint8_t> payload);
Decoded<SignOnReply> DecodeSignOnReply(std::span<const std::uint8_t> payload);
Decoded<DescribeRequest> DecodeDescribeRequest(std::span<const std::uint8_t> payload);
Decoded<SystemDescription> DecodeDescribeReply(std::span<const std::uint8_t> payload);
Decoded<CallRequest> DecodeCallRequest(std::span<const std::uint8_t> payload);
Decoded<CallReply> DecodeCallReply(std::span<const std::uint8_t> payload);

}  // namespace transport::wire
