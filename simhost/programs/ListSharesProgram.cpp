/*
 * Serves two kinds of listing, told apart by the format's row in kFormats: one entry for each
 * share, or a single entry of server information. The frame asks HasFormat before it calls List,
 * and both look the name up through FormatFor with the same release, so List can count on finding
 * it. List checks the qualifier and the share kind, then hands over to ListShares or
 * ListServerInformation; a failed Status from either becomes a rejected reply.
 */
#include "simhost/programs/ListSharesProgram.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "simhost/SimulatedHost.h"
#include "simhost/layouts/HostMessages.h"
#include "simhost/layouts/HostTextCodec.h"
#include "simhost/layouts/ServerInformationWriter.h"
#include "simhost/layouts/ShareEntryWriter.h"

namespace simhost {
namespace {

// In the order of kParameters below, where the last two exist only from the release given in their
// slot.
enum Parameter : std::size_t {
  kQualifier = ListProgram::kFirstOwnParameter,
  kErrorCode,
  kShareKind,
  kReserved,
};

constexpr auto kParameters = ListProgram::Layout(std::array<ParameterSlot, 4>{{
    {transport::Usage::Input, 15},
    {transport::Usage::InputOutput, 4},
    {transport::Usage::Input, 10, kRelease040400},
    {transport::Usage::Input, 8, kRelease050100},
}});

// One row per format: the first release that has it, which listing it asks for, and whether the
// writer makes the extended entry.
struct ListFormat {
  std::string_view name;
  HostRelease from;
  bool serverInformation;
  bool extended;
};

constexpr std::array<ListFormat, 4> kFormats = {{
    {"ZLSL0100", HostRelease::Of(0, 0, 0), false, false},
    {"ZLSL0101", kRelease040400, false, true},
    {"ZLSL0200", HostRelease::Of(0, 0, 0), true, false},
    {"ZLSL0201", kRelease040400, true, true},
}};

std::optional<ListFormat> FormatFor(std::string_view name, HostRelease release) {
  for (const ListFormat& format : kFormats) {
    // A name the release is too old for counts as unknown: ZLSL0101 before 040400 finds nothing,
    // and the frame refuses the format.
    if (format.name == name && format.from <= release) return format;
  }
  return std::nullopt;
}

Status ListShares(ProgramCall& call, const ListFormat& format, const std::string& qualifier,
                  ListReceiver& receiver) {
  std::vector<ShareRecord> shares;
  if (qualifier == "*ALL") {
    if (Status status = call.host.ReadShares(call.system.name, &shares); !status.ok()) return status;
  } else {
    std::optional<ShareRecord> share;
    if (Status status = call.host.FindShare(call.system.name, qualifier, &share); !status.ok()) {
      return status;
    }
    // No share under an Ok status is not an error: the vector stays empty and the call completes
    // with a total of 0.
    if (share) shares.push_back(std::move(*share));
  }
  ShareEntryWriter writer(format.extended, call.system.release, call.codec);
  for (const ShareRecord& share : shares) receiver.Append(writer.Entry(share));
  return Status::Ok();
}

Status ListServerInformation(ProgramCall& call, const ListFormat& format, ListReceiver& receiver) {
  ServerInformation information;
  std::vector<ShareRecord> shares;
  std::vector<Session> sessions;
  // The braced list is built before the loop starts, so all three reads run, in this order, even
  // when the first one fails; the first failed status is the one returned.
  for (Status status : {call.host.ReadServerInformation(call.system.name, &information),
                        call.host.ReadShares(call.system.name, &shares),
                        call.host.ReadSessions(call.system.name, &sessions)}) {
    if (!status.ok()) return status;
  }
  ServerCounts counts;
  for (const ShareRecord& share : shares) {
    // The conditional picks the counter itself, not a copy, so the increment lands in counts. Any
    // type other than File counts as a print share.
    ++(share.type == DeviceType::File ? counts.fileShares : counts.printShares);
  }
  counts.sessions = static_cast<std::int32_t>(sessions.size());
  ServerInformationWriter writer(format.extended, call.system.release, call.codec);
  std::vector<std::uint8_t> entry = writer.Entry(information, counts);
  // The length is known only once the entry is built. It is reported even when the entry does not
  // fit, in which case the total is 1 and the returned count 0.
  receiver.SetEntryLength(static_cast<std::int32_t>(entry.size()));
  receiver.Append(entry);
  return Status::Ok();
}

}  // namespace

ListSharesProgram::ListSharesProgram() : ListProgram(kParameters) {}

bool ListSharesProgram::HasFormat(std::string_view format, HostRelease release) const {
  return FormatFor(format, release).has_value();
}

std::optional<transport::CallReply> ListSharesProgram::List(ProgramCall& call,
                                                            const std::string& formatName,
                                                            ListReceiver& receiver) {
  const auto& parameters = call.request.parameters;
  const ListFormat format = *FormatFor(formatName, call.system.release);
  std::string qualifier = call.codec.DecodeField(parameters[kQualifier].data);
  call.log.Add("qualifier", qualifier);
  // A qualifier field of nothing but blanks decodes to an empty text and is refused as parameter
  // 5.
  if (qualifier.empty()) {
    return FailedReply(call.request, ValueNotValid(call.codec, kQualifier + 1, qualifier));
  }
  // Releases before 040400 do not have this parameter, so the size is tested before index 6 is
  // read.
  if (parameters.size() > kShareKind) {
    std::string kind = call.codec.DecodeField(parameters[kShareKind].data);
    if (kind != "*ALL") return FailedReply(call.request, ValueNotValid(call.codec, kShareKind + 1, kind));
  }

  // The qualifier selects among shares only; a server information format gives the same entry
  // whatever it says.
  Status status = format.serverInformation ? ListServerInformation(call, format, receiver)
                                           : ListShares(call, format, qualifier, receiver);
  if (!status.ok()) return RejectedReply(status.message());
  return std::nullopt;
}

}  // namespace simhost
