#include "simhost/programs/ListSharesProgram.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "simhost/SimulatedHost.h"
#include "simhost/layouts/HostMessages.h"
#include "simhost/layouts/HostTextCodec.h"
#include "simhost/layouts/ListInformation.h"
#include "simhost/layouts/ParameterLayout.h"
#include "simhost/layouts/ServerInformationWriter.h"
#include "simhost/layouts/ShareEntryWriter.h"
#include "simhost/programs/ListReceiver.h"

namespace simhost {
namespace {

using transport::Usage;

enum Parameter : std::size_t {
  kReceiver = 0,
  kReceiverLength = 1,
  kListInformation = 2,
  kFormatName = 3,
  kQualifier = 4,
  kErrorCode = 5,
  kShareKind = 6,
  kReserved = 7,
};

constexpr std::array<ParameterSlot, 8> kParameters = {{
    {Usage::Output, 0},
    {Usage::Input, 4},
    {Usage::Output, kListInformationLength},
    {Usage::Input, 8},
    {Usage::Input, 15},
    {Usage::InputOutput, 4},
    {Usage::Input, 10, kRelease040400},
    {Usage::Input, 8, kRelease050100},
}};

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
    if (format.name == name && format.from <= release) return format;
  }
  return std::nullopt;
}

// What the call produced: the receiver's entries, and the entry length the list information
// reports (0 for share entries, which vary in length).
struct Listing {
  explicit Listing(std::size_t capacity) : receiver(capacity) {}
  ListReceiver receiver;
  std::int32_t entryLength = 0;
};

Status ListShares(ProgramCall& call, const ListFormat& format, const std::string& qualifier,
                  Listing& listing) {
  std::vector<ShareRecord> shares;
  if (qualifier == "*ALL") {
    if (Status status = call.host.ReadShares(call.system.name, &shares); !status.ok()) return status;
  } else {
    std::optional<ShareRecord> share;
    if (Status status = call.host.FindShare(call.system.name, qualifier, &share); !status.ok()) {
      return status;
    }
    if (share) shares.push_back(std::move(*share));
  }
  ShareEntryWriter writer(format.extended, call.system.release, call.codec);
  for (const ShareRecord& share : shares) listing.receiver.Append(writer.Entry(share));
  return Status::Ok();
}

Status ListServerInformation(ProgramCall& call, const ListFormat& format, Listing& listing) {
  ServerInformation information;
  std::vector<ShareRecord> shares;
  std::vector<Session> sessions;
  for (Status status : {call.host.ReadServerInformation(call.system.name, &information),
                        call.host.ReadShares(call.system.name, &shares),
                        call.host.ReadSessions(call.system.name, &sessions)}) {
    if (!status.ok()) return status;
  }
  ServerCounts counts;
  for (const ShareRecord& share : shares) {
    ++(share.type == DeviceType::File ? counts.fileShares : counts.printShares);
  }
  counts.sessions = static_cast<std::int32_t>(sessions.size());
  ServerInformationWriter writer(format.extended, call.system.release, call.codec);
  std::vector<std::uint8_t> entry = writer.Entry(information, counts);
  listing.entryLength = static_cast<std::int32_t>(entry.size());
  listing.receiver.Append(entry);
  return Status::Ok();
}

}  // namespace

transport::CallReply ListSharesProgram::Run(ProgramCall& call) {
  const auto& parameters = call.request.parameters;
  if (!parameters.empty() && parameters[kReceiver].usage == Usage::Output) {
    call.log.Add("receiver", parameters[kReceiver].outputLength);
  }
  ParameterLayout layout(kParameters);
  if (auto refusal = layout.Check(parameters, call.system.release, call.codec)) {
    return FailedReply(call.request, std::move(*refusal));
  }

  if (auto refusal =
          CheckReceiverLength(parameters[kReceiver], parameters[kReceiverLength], call.codec)) {
    return FailedReply(call.request, std::move(*refusal));
  }
  std::string formatName = call.codec.DecodeField(parameters[kFormatName].data);
  call.log.Add("format", formatName);
  std::optional<ListFormat> format = FormatFor(formatName, call.system.release);
  if (!format) return FailedReply(call.request, FormatNotValid(call.codec, formatName));
  std::string qualifier = call.codec.DecodeField(parameters[kQualifier].data);
  call.log.Add("qualifier", qualifier);
  if (qualifier.empty()) {
    return FailedReply(call.request, ValueNotValid(call.codec, kQualifier + 1, qualifier));
  }
  if (parameters.size() > kShareKind) {
    std::string kind = call.codec.DecodeField(parameters[kShareKind].data);
    if (kind != "*ALL") return FailedReply(call.request, ValueNotValid(call.codec, kShareKind + 1, kind));
  }

  Listing listing(parameters[kReceiver].outputLength);
  Status status = format->serverInformation ? ListServerInformation(call, *format, listing)
                                            : ListShares(call, *format, qualifier, listing);
  if (!status.ok()) return RejectedReply(status.message());
  call.log.Add("total", listing.receiver.total()).Add("returned", listing.receiver.returned());

  transport::CallReply reply = CompletedReply(call.request);
  reply.outputs[kReceiver] = listing.receiver.TakeBytes();
  reply.outputs[kListInformation] = listing.receiver.Information(listing.entryLength, call.codec);
  return reply;
}

}  // namespace simhost
