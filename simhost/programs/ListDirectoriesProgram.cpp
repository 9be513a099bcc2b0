/*
 * Answers a call with the direct children of one directory, worked out from the system's flat list
 * of paths. List reads and checks the path, fetches the whole tree from the host, lets
 * Subdirectories pick the children and count theirs, then encodes each with Entry and offers it to
 * the receiver. Refusals for a bad path or an unknown directory return before anything is
 * appended.
 */
#include "simhost/programs/ListDirectoriesProgram.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "simhost/HostRules.h"
#include "simhost/SimulatedHost.h"
#include "simhost/layouts/BigEndian.h"
#include "simhost/layouts/HostMessageBuilder.h"
#include "simhost/layouts/HostMessages.h"
#include "simhost/layouts/HostTextCodec.h"
#include "simhost/programs/Utf16Parameter.h"

namespace simhost {
namespace {

// Zero-based indexes, in the order of kParameters below. Host messages number parameters from 1,
// so kPath, index 4, is reported as parameter 5.
enum Parameter : std::size_t {
  kPath = ListProgram::kFirstOwnParameter,
  kPathLength,
  kPathCcsid,
  kErrorCode,
};

constexpr auto kParameters = ListProgram::Layout(std::array<ParameterSlot, 4>{{
    {transport::Usage::Input, 0},  // as long as parameter 6 says
    {transport::Usage::Input, 4},
    {transport::Usage::Input, 4},
    {transport::Usage::InputOutput, 4},
}});

constexpr std::string_view kEntryFormat = "ZLSD0100";
// Four 4-byte binaries come before the name, so it starts at byte 16.
constexpr std::int32_t kNameDisplacement = 16;

// CPFB6C0 "Directory &2 not found." &1 binary, the length of &2; &2 the path in host text.
transport::HostMessage DirectoryNotFound(HostTextCodec& codec, std::string_view path) {
  // The message needs the length in encoded bytes, which can differ from path.size().
  auto length = static_cast<std::int32_t>(codec.Encode(path).size());
  return BuildHostMessage(codec, "CPFB6C0", "Directory &2 not found.",
                          {MessageInsert::Binary(length),
                           MessageInsert::Text(path, static_cast<std::size_t>(length))});
}

// "/data/reports" → "/data"; "/data" → "/".
std::string_view ParentOf(std::string_view path) {
  // Expects an absolute path. For "/data" the slash is at 0 and substr would give an empty text,
  // hence the root case.
  std::size_t slash = path.rfind('/');
  return slash == 0 ? std::string_view("/") : path.substr(0, slash);
}

struct Subdirectory {
  std::string name;
  std::int32_t subdirectories = 0;
};

// The subdirectories of the directory, by name, or false when the tree does not have it.
bool Subdirectories(const std::vector<std::string>& tree, std::string_view directory,
                    std::vector<Subdirectory>* found) {
  // The root counts as known even when the tree is empty, so listing it gives 0 entries instead of
  // CPFB6C0.
  bool known = directory == "/";
  // Direct children per parent: "/data/a" and "/data/b" make the count of "/data" 2. The keys are
  // views into the tree's strings, so the tree must stay unchanged while the map is in use.
  std::map<std::string_view, std::int32_t> childCounts;
  for (const std::string& path : tree) {
    known = known || path == directory;
    ++childCounts[ParentOf(path)];
  }
  if (!known) return false;
  // Skips the directory and its slash: "/data" has 5 characters, so the name in "/data/reports"
  // starts at 6. The root is itself the slash, so there it starts at 1.
  std::size_t nameStart = directory == "/" ? 1 : directory.size() + 1;
  for (const std::string& path : tree) {  // the tree comes ordered by path
    if (ParentOf(path) != directory) continue;
    auto counted = childCounts.find(path);
    // A path that is no other path's parent has no key in the map and gets 0.
    found->push_back({path.substr(nameStart), counted == childCounts.end() ? 0 : counted->second});
  }
  return true;
}

std::vector<std::uint8_t> Entry(const Subdirectory& subdirectory, HostTextCodec& codec) {
  std::vector<std::uint8_t> name = codec.Encode(subdirectory.name);
  // Rounds up to a multiple of 4: a 5-byte name takes 8 bytes, which makes the entry 24 bytes
  // long.
  std::size_t padded = (name.size() + 3) / 4 * 4;
  std::vector<std::uint8_t> entry;
  AppendInt32(entry, static_cast<std::int32_t>(kNameDisplacement + padded));
  AppendInt32(entry, kNameDisplacement);
  // The length without padding, so a reader can tell the name from the zero bytes after it.
  AppendInt32(entry, static_cast<std::int32_t>(name.size()));
  AppendInt32(entry, subdirectory.subdirectories);
  entry.insert(entry.end(), name.begin(), name.end());
  entry.resize(kNameDisplacement + padded, 0);
  return entry;
}

}  // namespace

ListDirectoriesProgram::ListDirectoriesProgram() : ListProgram(kParameters, kEntryFormat) {}

std::optional<transport::CallReply> ListDirectoriesProgram::List(ProgramCall& call,
                                                                 const std::string&,
                                                                 ListReceiver& receiver) {
  std::string directory;
  if (auto refusal = ReadUtf16Parameter(call, {kPath, kPathLength, kPathCcsid}, &directory)) {
    return FailedReply(call.request, std::move(*refusal));
  }
  call.log.Add("directory", directory);
  // Paths are compared exactly, so "/data/" would never match "/data"; only the root may end in a
  // slash.
  if (!CheckDirectory(directory, call.system, call.codec).ok() ||
      (directory.size() > 1 && directory.back() == '/')) {
    return FailedReply(call.request, ValueNotValid(call.codec, kPath + 1, directory));
  }

  std::vector<std::string> tree;
  if (Status status = call.host.ReadDirectories(call.system.name, &tree); !status.ok()) {
    return RejectedReply(status.message());
  }
  std::vector<Subdirectory> subdirectories;
  if (!Subdirectories(tree, directory, &subdirectories)) {
    return FailedReply(call.request, DirectoryNotFound(call.codec, directory));
  }
  for (const Subdirectory& subdirectory : subdirectories) {
    receiver.Append(Entry(subdirectory, call.codec));
  }
  return std::nullopt;
}

}  // namespace simhost
