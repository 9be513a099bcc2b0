/*
 * Answers Describe and Call directly from a SimulatedHost, without any network. Call looks up the
 * system, then the program and the codec for the system's CCSID, runs the program, and finishes by
 * writing one job log entry with the outcome. Failures come back in the reply's status and text,
 * so a caller tells them apart there.
 */
#include "simhost/InProcessTransport.h"

#include <exception>

#include "simhost/SimulatedHost.h"
#include "simhost/layouts/HostTextCodec.h"
#include "simhost/store/JobLogEntry.h"

namespace simhost {
namespace {

std::string NotReachable(const std::string& system) {
  return "system " + system + " is not reachable";
}

transport::CallReply Rejected(std::string reason) {
  transport::CallReply reply;
  reply.status = transport::CallReply::Status::Rejected;
  reply.failureText = std::move(reason);
  return reply;
}

}  // namespace

InProcessTransport::InProcessTransport(SimulatedHost& host) : host_(host) {}

transport::SystemDescription InProcessTransport::Describe(const std::string& system) {
  transport::SystemDescription description;
  SystemInfo info;
  if (Status status = host_.FindSystem(system, &info); !status.ok()) {
    // Only an unknown system gets the fixed wording; any other failure passes on its own message.
    bool unknown = status.code() == Status::Code::NotFound;
    description.failureText = unknown ? NotReachable(system) : status.message();
    return description;
  }
  description.reachable = true;
  description.release = info.release.Text();
  description.ccsid = static_cast<std::uint16_t>(info.ccsid);
  // Reaching a system is no program call: the job log keeps the calls served.
  return description;
}

transport::CallReply InProcessTransport::Call(const transport::CallRequest& request) {
  SystemInfo system;
  if (Status status = host_.FindSystem(request.system, &system); !status.ok()) {
    if (status.code() != Status::Code::NotFound) return Rejected(status.message());
    transport::CallReply reply;
    reply.status = transport::CallReply::Status::Unreachable;
    reply.failureText = NotReachable(request.system);
    return reply;
  }
  // The entry starts only after the system is found, so a call to an unknown system leaves no job
  // log entry.
  JobLogEntry entry;
  entry.program = request.program;
  entry.Add("parameters", static_cast<std::int64_t>(request.parameters.size()));

  transport::CallReply reply;
  HostProgram* program = programs_.Find(request.program);
  std::unique_ptr<HostTextCodec> codec = HostTextCodec::Open(system.ccsid);
  // The program is tested first, so its absence is what gets reported when the codec is missing
  // too.
  if (program == nullptr) {
    reply = Rejected("program " + request.program + " not found on system " + system.name);
  } else if (!codec) {
    reply = Rejected("system " + system.name + " has a CCSID the host cannot convert");
  } else {
    ProgramCall call{system, request, host_, *codec, entry};
    try {
      // A program that throws a std::exception becomes a Rejected reply, and the call is still
      // logged below.
      reply = program->Run(call);
    } catch (const std::exception& error) {
      reply = Rejected("system " + system.name + ": " + request.program + " failed: " + error.what());
    }
  }
  entry.Add("outcome", transport::OutcomeName(reply.status));
  if (!reply.messages.empty()) entry.Add("message", reply.messages.front().id);
  host_.AppendJobLog(system.name, entry);
  return reply;
}

}  // namespace simhost
