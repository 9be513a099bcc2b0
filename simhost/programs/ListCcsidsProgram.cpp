/*
 * Encodes each record HostCcsids() yields and offers it to the receiver that the shared frame
 * hands over once length and format are checked.
 */
#include "simhost/programs/ListCcsidsProgram.h"

#include <array>

#include "simhost/HostCcsids.h"
#include "simhost/layouts/CcsidEntryWriter.h"

namespace simhost {
namespace {

constexpr auto kParameters = ListProgram::Layout(std::array<ParameterSlot, 1>{{
    {transport::Usage::InputOutput, 4},  // error code
}});

constexpr std::string_view kFormat = "CCSD0100";

}  // namespace

ListCcsidsProgram::ListCcsidsProgram() : ListProgram(kParameters, kFormat) {}

std::optional<transport::CallReply> ListCcsidsProgram::List(ProgramCall& call, const std::string&,
                                                            ListReceiver& receiver) {
  // No early exit when the receiver fills up: the total grows with each Append call.
  for (const HostCcsid& ccsid : HostCcsids()) receiver.Append(CcsidEntry(ccsid, call.codec));
  return std::nullopt;
}

}  // namespace simhost
