/*
 * Reads all the system's sessions from the host at once, then encodes them one by one and offers
 * them to the receiver in the order read.
 */
#include "simhost/programs/ListSessionsProgram.h"

#include <array>
#include <vector>

#include "simhost/SimulatedHost.h"
#include "simhost/layouts/SessionEntryWriter.h"

namespace simhost {
namespace {

constexpr auto kParameters = ListProgram::Layout(std::array<ParameterSlot, 1>{{
    {transport::Usage::InputOutput, 4},  // error code
}});

constexpr std::string_view kSessionFormat = "ZLSS0100";

}  // namespace

ListSessionsProgram::ListSessionsProgram() : ListProgram(kParameters, kSessionFormat) {}

std::optional<transport::CallReply> ListSessionsProgram::List(ProgramCall& call,
                                                              const std::string&,
                                                              ListReceiver& receiver) {
  std::vector<Session> sessions;
  // A failed read ends the call with the status text as a rejected reply, before any entry is
  // offered.
  if (Status status = call.host.ReadSessions(call.system.name, &sessions); !status.ok()) {
    return RejectedReply(status.message());
  }
  // One writer, bound to the call's codec, encodes all the entries.
  SessionEntryWriter writer(call.codec);
  for (const Session& session : sessions) receiver.Append(writer.Entry(session));
  return std::nullopt;
}

}  // namespace simhost
