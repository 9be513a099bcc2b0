// The wire between the program-call component and a Sendrel host. A program call travels as
// plain bytes: every parameter is already in host form (big-endian binary, host-CCSID text,
// raw bytes) when it is handed over, and every output comes back as the bytes the host wrote.
// Neither side shares layout code with the other; this header only fixes the envelope.
//
// A transport is used from one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace transport {

using Bytes = std::vector<std::uint8_t>;

enum class Usage : std::uint8_t {
  Input = 1,        // data holds the bytes the host reads
  Output = 2,       // the host writes outputLength bytes; data is empty
  InputOutput = 3,  // data holds the bytes; the host may overwrite them, same length comes back
};

struct Parameter {
  Usage usage = Usage::Input;
  Bytes data;
  std::uint32_t outputLength = 0;  // Output only: the receiver's length in bytes
};

struct CallRequest {
  std::string system;   // host system name as the caller gave it (ASCII)
  std::string program;  // qualified program name, "QSYS/QZLSOLST"
  std::vector<Parameter> parameters;  // in parameter-list order, gated fields already left out
};

// One host message as the host's job log holds it. The text is in the host's CCSID; the
// substitution data is the raw replacement data, laid out as the message description says.
struct HostMessage {
  std::string id;  // seven characters, "CPFB68A"
  Bytes text;      // first-level text, host CCSID
  Bytes substitution;
};

struct CallReply {
  enum class Status : std::uint8_t {
    Completed,    // the program ran; outputs are filled
    Failed,       // the program ended with escape messages; messages holds them
    Unreachable,  // the system could not be reached; failureText says why
    Rejected,     // the request could not be run at all (unknown program, bad envelope)
  };
  Status status = Status::Completed;
  // One entry per request parameter, in order: the bytes of Output and InputOutput
  // parameters as the host left them, empty for Input parameters.
  std::vector<Bytes> outputs;
  std::vector<HostMessage> messages;
  std::string failureText;  // Unreachable and Rejected: a readable reason (UTF-8)
};

// The status as logs name it: "completed", "failed", "unreachable" or "rejected".
inline const char* OutcomeName(CallReply::Status status) {
  switch (status) {
    case CallReply::Status::Completed:
      return "completed";
    case CallReply::Status::Failed:
      return "failed";
    case CallReply::Status::Unreachable:
      return "unreachable";
    case CallReply::Status::Rejected:
      return "rejected";
  }
  return "rejected";
}

struct SystemDescription {
  bool reachable = false;
  std::string release;  // six digits, "050300"
  std::uint16_t ccsid = 0;  // the host's text CCSID, such as 37
  std::string failureText;  // when not reachable: why (UTF-8), naming the system
};

class HostTransport {
 public:
  virtual ~HostTransport() = default;

  // Reaches the system and tells its release and text CCSID.
  virtual SystemDescription Describe(const std::string& system) = 0;

  // Runs one program call on the system.
  virtual CallReply Call(const CallRequest& request) = 0;
};

}  // namespace transport
