// The rules the host applies before it stores anything: system names, share fields and
// server information must fit the host's fields in the system's CCSID and take only the
// values the host knows. Each check answers Status::InvalidArgument with a message naming the
// system and the field, or Ok.
#pragma once

#include <string_view>

#include "simhost/HostFieldSizes.h"
#include "simhost/ServerInformation.h"
#include "simhost/ShareRecord.h"
#include "simhost/Status.h"
#include "simhost/SystemInfo.h"

namespace simhost {

class HostTextCodec;

// 1 to 8 characters, letters A-Z (either case) and digits, starting with a letter.
Status CheckSystemName(std::string_view name);

// A share the system can store and list: name, description, path or output queue, and the
// values of permission, user limit, print type and text conversion.
Status CheckShare(const ShareRecord& share, const SystemInfo& system, HostTextCodec& codec);

// An absolute directory path that fits the host's path field.
Status CheckDirectory(std::string_view path, const SystemInfo& system, HostTextCodec& codec);

Status CheckServerInformation(const ServerInformation& information, const SystemInfo& system,
                              HostTextCodec& codec);

}  // namespace simhost
