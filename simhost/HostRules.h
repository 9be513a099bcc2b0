// The rules the host applies before it stores anything: system names, share fields and
// server information must fit the host's fields in the system's CCSID and take only the
// values the host knows. Each check answers Status::InvalidArgument with a message naming the
// system and the field, or Ok.
#pragma once

#include <string_view>

#include "simhost/Status.h"
#include "simhost/layouts/HostFieldSizes.h"
#include "simhost/store/ServerInformation.h"
#include "simhost/store/Session.h"
#include "simhost/store/ShareRecord.h"
#include "simhost/store/SystemInfo.h"

namespace simhost {

class HostTextCodec;

// 1 to 8 characters, letters A-Z (either case) and digits, starting with a letter.
Status CheckSystemName(std::string_view name);

// A user profile: 1 to 10 letters A-Z (either case), digits, $ # @ and _, not starting with a
// digit. The host keeps it upper-cased.
Status CheckUserProfile(std::string_view profile);

// A password the host keeps a hash of: 1 to 128 bytes, on one line.
Status CheckPassword(std::string_view password);

// The values the host takes for a share, shared by the store's checks and the share programs.
// A name the share programs accept: 1 to 12 letters A-Z (either case), digits, $ # @ _ and -.
bool IsValidShareName(std::string_view name);
bool IsValidPermission(int permission);                 // 1 read-only, 2 read-write
bool IsValidMaximumUsers(int maximumUsers);             // -1 no limit, else 0 or more
bool IsValidPrintType(int printType);                   // 1 to 4
bool IsValidTextConversion(std::string_view setting);   // "0", "1" or "2"
bool IsValidConversionCcsid(int ccsid);                 // 0 the server's default, to 65535

// A share the system can store and list: name, description, path or output queue, and the
// values of permission, user limit, print type and text conversion.
Status CheckShare(const ShareRecord& share, const SystemInfo& system, HostTextCodec& codec);

// An absolute directory path that fits the host's path field.
Status CheckDirectory(std::string_view path, const SystemInfo& system, HostTextCodec& codec);

// A session the system can store and list: a user and a workstation name and address that fit
// their fields, no negative count of open files, and a start "YYYY-MM-DD HH:MM:SS" or none.
Status CheckSession(const Session& session, const SystemInfo& system, HostTextCodec& codec);

Status CheckServerInformation(const ServerInformation& information, const SystemInfo& system,
                              HostTextCodec& codec);

}  // namespace simhost
