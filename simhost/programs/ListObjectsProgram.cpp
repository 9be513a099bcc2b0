/*
 * Lists one page of the objects that match a type, a library and a name. ReadSelection turns the
 * three texts into an ObjectSelection or names the parameter it could not parse; List then asks
 * the host for just the entries that fit the receiver, counted from the starting entry. What the
 * page leaves out is added to the total afterwards, so the list information covers the whole
 * selection.
 */
#include "simhost/programs/ListObjectsProgram.h"

#include <array>
#include <optional>
#include <string>

#include "simhost/ObjectSelection.h"
#include "simhost/SimulatedHost.h"
#include "simhost/layouts/HostFieldSizes.h"
#include "simhost/layouts/HostMessages.h"
#include "simhost/layouts/ObjectEntryWriter.h"
#include "simhost/programs/ParameterValues.h"

namespace simhost {
namespace {

// Same order as kParameters below; both must change together.
enum Parameter : std::size_t {
  kObjectType = ListProgram::kFirstOwnParameter,
  kLibrary,
  kObjectName,
  kStartingEntry,
  kErrorCode,
};

constexpr auto kParameters = ListProgram::Layout(std::array<ParameterSlot, 5>{{
    {transport::Usage::Input, kObjectNameLength},
    {transport::Usage::Input, kObjectNameLength},
    {transport::Usage::Input, kObjectNameLength},
    {transport::Usage::Input, 4},
    {transport::Usage::InputOutput, 4},
}});

constexpr std::string_view kFormat = "OBJL0100";

// The parameter (1-based) whose value the host does not take, when reading the selection fails.
struct SelectionRead {
  // Set only when all three values parse; otherwise the two fields below say what to report.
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
  // ParseLibraryValue also gets selection.library to fill, so the same selection object has to be
  // the one completed and returned below.
  std::optional<ObjectSelection::Libraries> libraries =
      ParseLibraryValue(library, &selection.library);
  std::optional<TextMatch> match = ParseObjectNameValue(name);
  // Tested in parameter order, so the first bad value is the one reported: with both type and name
  // wrong, the message names parameter 5, not 7.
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

ListObjectsProgram::ListObjectsProgram() : ListProgram(kParameters, kFormat) {}

std::optional<transport::CallReply> ListObjectsProgram::List(ProgramCall& call, const std::string&,
                                                             ListReceiver& receiver) {
  const ParameterValues values(call);
  call.log.Add("type", values.Text(kObjectType))
      .Add("library", values.Text(kLibrary))
      .Add("name", values.Text(kObjectName));
  SelectionRead read = ReadSelection(values);
  if (!read.selection) {
    return FailedReply(call.request, ValueNotValid(call.codec, read.badParameter, read.badValue));
  }
  std::int32_t start = values.Binary(kStartingEntry);
  call.log.Add("start", start);
  // The starting entry is 1-based. A binary that cannot be read comes back as 0 and is refused
  // here too.
  if (start < 1) {
    return FailedReply(call.request,
                       ValueNotValid(call.codec, kStartingEntry + 1, std::to_string(start)));
  }

  // The store pages the list itself, so only the entries that fit are read.
  ObjectPage page;
  // The division drops a partial entry: room for two and a half entries asks for 2, and a receiver
  // shorter than one entry asks for 0.
  std::int64_t fitting = receiver.capacity() / kObjectEntryLength;
  Status status = call.host.ListObjects(call.system.name, *read.selection, start - 1, fitting, &page);
  if (!status.ok()) return RejectedReply(status.message());
  if (!page.libraryFound) {
    return FailedReply(call.request, LibraryNotFound(call.codec, values.Text(kLibrary)));
  }
  // Set outside the loop, so an empty page reports the fixed entry length as well.
  receiver.SetEntryLength(kObjectEntryLength);
  for (const ListedObject& object : page.objects) {
    std::vector<std::uint8_t> entry;
    AppendObjectEntry(object, read.selection->kind, call.codec, entry);
    receiver.Append(entry);
  }
  // Append counted only the page. With 50 objects selected and 10 on the page this adds 40, for a
  // total of 50, including those before the starting entry.
  receiver.CountUnoffered(static_cast<std::int32_t>(page.total) -
                          static_cast<std::int32_t>(page.objects.size()));
  return std::nullopt;
}

}  // namespace simhost
