#include "simhost/programs/ListObjectsProgram.h"

#include <array>
#include <optional>
#include <string>

#include "simhost/ObjectSelection.h"
#include "simhost/SimulatedHost.h"
#include "simhost/layouts/HostFieldSizes.h"
#include "simhost/layouts/HostMessages.h"
#include "simhost/layouts/ListInformation.h"
#include "simhost/layouts/ObjectEntryWriter.h"
#include "simhost/layouts/ParameterLayout.h"
#include "simhost/programs/ParameterValues.h"

namespace simhost {
namespace {

using transport::Usage;

enum Parameter : std::size_t {
  kReceiver = 0,
  kReceiverLength = 1,
  kListInformation = 2,
  kFormatName = 3,
  kObjectType = 4,
  kLibrary = 5,
  kObjectName = 6,
  kStartingEntry = 7,
  kErrorCode = 8,
};

constexpr std::array<ParameterSlot, 9> kParameters = {{
    {Usage::Output, 0},
    {Usage::Input, 4},
    {Usage::Output, kListInformationLength},
    {Usage::Input, 8},
    {Usage::Input, kObjectNameLength},
    {Usage::Input, kObjectNameLength},
    {Usage::Input, kObjectNameLength},
    {Usage::Input, 4},
    {Usage::InputOutput, 4},
}};

constexpr std::string_view kFormat = "OBJL0100";

// The parameter (1-based) whose value the host does not take, when reading the selection fails.
struct SelectionRead {
  std::optional<ObjectSelection> selection;
  std::int32_t badParameter = 0;
  std::string badValue;
};

SelectionRead ReadSelection(const ParameterValues& values) {
  SelectionRead read;
  ObjectSelection selection;
  std::string type = values.Text(kObjectType);
  std::string library = values.Text(kLibrary);
  std::string name = values.Text(kObjectName);
  std::optional<ObjectKind> kind = ParseObjectType(type);
  std::optional<ObjectSelection::Libraries> libraries =
      ParseLibraryValue(library, &selection.library);
  std::optional<TextMatch> match = ParseObjectNameValue(name);
  if (!kind) {
    read.badParameter = kObjectType + 1;
    read.badValue = type;
  } else if (!libraries) {
    read.badParameter = kLibrary + 1;
    read.badValue = library;
  } else if (!match) {
    read.badParameter = kObjectName + 1;
    read.badValue = name;
  } else {
    selection.kind = *kind;
    selection.libraries = *libraries;
    selection.name = std::move(*match);
    read.selection = std::move(selection);
  }
  return read;
}

}  // namespace

transport::CallReply ListObjectsProgram::Run(ProgramCall& call) {
  ParameterLayout layout(kParameters);
  if (auto refusal = layout.Check(call.request.parameters, call.system.release, call.codec)) {
    return FailedReply(call.request, std::move(*refusal));
  }
  const ParameterValues values(call);
  std::int32_t receiverLength = values.Binary(kReceiverLength);
  std::uint32_t provided = call.request.parameters[kReceiver].outputLength;
  if (receiverLength < 0 || static_cast<std::uint32_t>(receiverLength) != provided) {
    return FailedReply(call.request,
                       ReceiverLengthNotValid(call.codec, receiverLength,
                                              static_cast<std::int32_t>(provided)));
  }
  std::string format = values.Text(kFormatName);
  if (format != kFormat) return FailedReply(call.request, FormatNotValid(call.codec, format));
  call.log.Add("type", values.Text(kObjectType))
      .Add("library", values.Text(kLibrary))
      .Add("name", values.Text(kObjectName));
  SelectionRead read = ReadSelection(values);
  if (!read.selection) {
    return FailedReply(call.request, ValueNotValid(call.codec, read.badParameter, read.badValue));
  }
  std::int32_t start = values.Binary(kStartingEntry);
  call.log.Add("start", start);
  if (start < 1) {
    return FailedReply(call.request,
                       ValueNotValid(call.codec, kStartingEntry + 1, std::to_string(start)));
  }

  ObjectPage page;
  std::int64_t fitting = provided / kObjectEntryLength;
  Status status = call.host.ListObjects(call.system.name, *read.selection, start - 1, fitting, &page);
  if (!status.ok()) return RejectedReply(status.message());
  if (!page.libraryFound) {
    return FailedReply(call.request, LibraryNotFound(call.codec, values.Text(kLibrary)));
  }
  std::vector<std::uint8_t> receiver;
  receiver.reserve(page.objects.size() * kObjectEntryLength);
  for (const ListedObject& object : page.objects) {
    AppendObjectEntry(object, read.selection->kind, call.codec, receiver);
  }
  const auto total = static_cast<std::int32_t>(page.total);
  const auto returned = static_cast<std::int32_t>(page.objects.size());
  call.log.Add("total", total).Add("returned", returned);

  transport::CallReply reply = CompletedReply(call.request);
  reply.outputs[kReceiver] = std::move(receiver);
  reply.outputs[kListInformation] = ListInformation(total, returned, kObjectEntryLength, call.codec);
  return reply;
}

}  // namespace simhost
