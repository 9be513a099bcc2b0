// The escape messages of the share and session programs ("QSYS/QZLSADFS", "QSYS/QZLSCHFS",
// "QSYS/QZLSADPS", "QSYS/QZLSCHPS", "QSYS/QZLSRMS", "QSYS/QZLSENSS"): their ids, first-level
// texts in the system's CCSID and substitution data. `program` is the program's own name
// ("QZLSADFS"), `share` the share name as the caller sent it. Offsets are those of the message
// descriptions, which callers read.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "transport/HostTransport.h"

namespace simhost {

class HostTextCodec;

// Reason codes of CPFB68A.
inline constexpr std::int32_t kReasonShareExists = 1;
inline constexpr std::int32_t kReasonShareMissing = 2;
inline constexpr std::int32_t kReasonFileServerStopped = 6;
inline constexpr std::int32_t kReasonExtensionListRefused = 9;

// CPFB68A "Request &1 for share &2 not completed, reason code &3." 48 bytes: &1 text 10 at 0,
// &2 text 12 at 10, &3 binary at 22, 18 reserved zero bytes at 26, and at 44 a second reason
// word: 9 when the extension list was refused, else 0.
transport::HostMessage ShareRequestNotCompleted(HostTextCodec& codec, std::string_view program,
                                                std::string_view share, std::int32_t reason);

// CPFB682 "Path &5 for share &3 not found, reason code &2." &1 text 10 at 0, &2 binary 6 at
// 10, &3 text 12 at 14, &4 binary at 26 the length of &5, the path in host text, at 30.
transport::HostMessage PathNotFound(HostTextCodec& codec, std::string_view program,
                                    std::string_view share, std::string_view path);

// CPFB6A0 "Share name &1 not valid." (&1 text 12)
transport::HostMessage ShareNameNotValid(HostTextCodec& codec, std::string_view share);

// CPFB6A1 "Permission &2 not valid for share &1." (&1 text 12, &2 binary)
transport::HostMessage PermissionNotValid(HostTextCodec& codec, std::string_view share,
                                          std::int32_t permission);

// CPFB6A2 "Maximum users &2 not valid for share &1." (&1 text 12, &2 binary)
transport::HostMessage MaximumUsersNotValid(HostTextCodec& codec, std::string_view share,
                                            std::int32_t maximumUsers);

// CPFB6A3 "Print type &2 not valid for share &1." (&1 text 12, &2 binary)
transport::HostMessage PrintTypeNotValid(HostTextCodec& codec, std::string_view share,
                                         std::int32_t printType);

// CPFB6A4 "Output queue &3/&2 for share &1 not found." (&1 text 12, &2 and &3 text 10)
transport::HostMessage OutputQueueNotFound(HostTextCodec& codec, std::string_view share,
                                           std::string_view queue, std::string_view library);

// CPFB6A5 "Printer file &3/&2 for share &1 not found." (&1 text 12, &2 and &3 text 10)
transport::HostMessage PrinterFileNotFound(HostTextCodec& codec, std::string_view share,
                                           std::string_view file, std::string_view library);

// CPFB6B0 "Session &1 not found." (&1 the 8 bytes of the identifier, shown in hexadecimal)
transport::HostMessage SessionNotFound(HostTextCodec& codec,
                                       const std::array<std::uint8_t, 8>& sessionId);

// CPFB6B1 "No sessions found for workstation &1." (&1 text 50, a name or an address)
transport::HostMessage WorkstationHasNoSessions(HostTextCodec& codec, std::string_view workstation);

}  // namespace simhost
