// A host API program of the simulated host, such as "QSYS/QZLSOLST". Each program reads the
// parameters of one call as the host sees them (big-endian binaries, host text of the
// system's CCSID), checks them against its own parameter list, and answers with its outputs or
// with the escape message it ended with. A program adds what it did to the call's job log
// entry; the dispatcher records the program name, the parameter count and the outcome.
#pragma once

#include <string>
#include <string_view>

#include "simhost/store/JobLogEntry.h"
#include "simhost/store/SystemInfo.h"
#include "transport/HostTransport.h"

namespace simhost {

class HostTextCodec;
class SimulatedHost;

// One call as a program runs it.
struct ProgramCall {
  const SystemInfo& system;
  const transport::CallRequest& request;
  SimulatedHost& host;
  HostTextCodec& codec;  // the system's CCSID
  JobLogEntry& log;      // the program adds its details
};

class HostProgram {
 public:
  virtual ~HostProgram() = default;

  // "LIBRARY/PROGRAM", as callers name it.
  virtual std::string_view qualifiedName() const = 0;

  // Runs the call: Completed with one output per parameter, Failed with the host message, or
  // Rejected when the host itself could not serve it. Never throws.
  virtual transport::CallReply Run(ProgramCall& call) = 0;
};

// A Failed reply ending with the message: outputs are empty except that input/output
// parameters come back as they were sent.
transport::CallReply FailedReply(const transport::CallRequest& request,
                                 transport::HostMessage message);

// A Completed reply with one empty output per parameter, for the program to fill; input/output
// parameters come back as they were sent.
transport::CallReply CompletedReply(const transport::CallRequest& request);

// A Rejected reply: the host could not serve the call at all (its store failed); the reason
// is readable text.
transport::CallReply RejectedReply(std::string reason);

}  // namespace simhost
