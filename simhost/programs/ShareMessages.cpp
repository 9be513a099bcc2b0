/*
 * Builds the messages that end a share or session program. Each function lists its inserts in the
 * order of the &1, &2, ... of the message text, and BuildHostMessage makes the text and the
 * substitution data from them. Text inserts have fixed widths and binary ones take 4 bytes, so the
 * order and the widths alone decide the offsets callers read; changing either moves what follows.
 */
#include "simhost/programs/ShareMessages.h"

#include <vector>

#include "simhost/layouts/HostFieldSizes.h"
#include "simhost/layouts/HostMessageBuilder.h"
#include "simhost/layouts/HostTextCodec.h"

namespace simhost {
namespace {

using Insert = MessageInsert;

constexpr std::size_t kProgramNameLength = 10;
// Fills bytes 26 to 43 of the CPFB68A data: 10 + 12 + 4 = 26, and 26 + 18 = 44, where the second
// reason begins.
constexpr std::size_t kReservedLength = 18;
constexpr std::size_t kWorkstationLength = 50;
constexpr std::int32_t kPathNotFoundReason = 6;

Insert Program(std::string_view program) { return Insert::Text(program, kProgramNameLength); }
Insert Share(std::string_view share) { return Insert::Text(share, kShareNameLength); }

}  // namespace

// The caller picks the reason; the same share and program inserts serve them all. The data comes
// to 10 + 12 + 4 + 18 + 4 = 48 bytes.
transport::HostMessage ShareRequestNotCompleted(HostTextCodec& codec, std::string_view program,
                                                std::string_view share, std::int32_t reason) {
  // Reason 9 is given twice, here and in &3; reason 2, for example, leaves 0 in this word.
  std::int32_t secondReason = reason == kReasonExtensionListRefused ? reason : 0;
  return BuildHostMessage(
      codec, "CPFB68A", "Request &1 for share &2 not completed, reason code &3.",
      {Program(program), Share(share), Insert::Binary(reason),
       Insert::Bytes(std::vector<std::uint8_t>(kReservedLength, 0)), Insert::Binary(secondReason)});
}

transport::HostMessage PathNotFound(HostTextCodec& codec, std::string_view program,
                                    std::string_view share, std::string_view path) {
  // Counts the path's bytes in the system's CCSID, not in UTF-8, because &4 tells callers how much
  // to read at offset 30. A letter of two UTF-8 bytes may take a single host byte.
  auto pathBytes = static_cast<std::int32_t>(codec.Encode(path).size());
  return BuildHostMessage(
      codec, "CPFB682", "Path &5 for share &3 not found, reason code &2.",
      {Program(program), Insert::Binary(kPathNotFoundReason), Share(share),
       Insert::Binary(pathBytes), Insert::Text(path, static_cast<std::size_t>(pathBytes))});
}

transport::HostMessage ShareNameNotValid(HostTextCodec& codec, std::string_view share) {
  return BuildHostMessage(codec, "CPFB6A0", "Share name &1 not valid.", {Share(share)});
}

// The permission goes back just as the caller sent it, so the message shows the refused number
// itself.
transport::HostMessage PermissionNotValid(HostTextCodec& codec, std::string_view share,
                                          std::int32_t permission) {
  return BuildHostMessage(codec, "CPFB6A1", "Permission &2 not valid for share &1.",
                          {Share(share), Insert::Binary(permission)});
}

transport::HostMessage MaximumUsersNotValid(HostTextCodec& codec, std::string_view share,
                                            std::int32_t maximumUsers) {
  return BuildHostMessage(codec, "CPFB6A2", "Maximum users &2 not valid for share &1.",
                          {Share(share), Insert::Binary(maximumUsers)});
}

transport::HostMessage PrintTypeNotValid(HostTextCodec& codec, std::string_view share,
                                         std::int32_t printType) {
  return BuildHostMessage(codec, "CPFB6A3", "Print type &2 not valid for share &1.",
                          {Share(share), Insert::Binary(printType)});
}

transport::HostMessage OutputQueueNotFound(HostTextCodec& codec, std::string_view share,
                                           std::string_view queue, std::string_view library) {
  // The data holds the queue before the library, while the text shows the library first: queue
  // PRT01 in QUSRSYS reads "QUSRSYS/PRT01", with the queue at offset 12 and the library at 22.
  return BuildHostMessage(codec, "CPFB6A4", "Output queue &3/&2 for share &1 not found.",
                          {Share(share), Insert::Text(queue, kObjectNameLength),
                           Insert::Text(library, kObjectNameLength)});
}

// Laid out like the output queue message, 12 + 10 + 10 bytes, with the file's name before its
// library.
transport::HostMessage PrinterFileNotFound(HostTextCodec& codec, std::string_view share,
                                           std::string_view file, std::string_view library) {
  return BuildHostMessage(codec, "CPFB6A5", "Printer file &3/&2 for share &1 not found.",
                          {Share(share), Insert::Text(file, kObjectNameLength),
                           Insert::Text(library, kObjectNameLength)});
}

transport::HostMessage SessionNotFound(HostTextCodec& codec,
                                       const std::array<std::uint8_t, 8>& sessionId) {
  // The identifier goes in as raw bytes, since it is not text and must not pass through the CCSID.
  return BuildHostMessage(codec, "CPFB6B0", "Session &1 not found.",
                          {Insert::Bytes({sessionId.begin(), sessionId.end()})});
}

transport::HostMessage WorkstationHasNoSessions(HostTextCodec& codec,
                                                std::string_view workstation) {
  return BuildHostMessage(codec, "CPFB6B1", "No sessions found for workstation &1.",
                          {Insert::Text(workstation, kWorkstationLength)});
}

}  // namespace simhost
