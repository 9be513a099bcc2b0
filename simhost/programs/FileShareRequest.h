// The file share a "QSYS/QZLSADFS" or "QSYS/QZLSCHFS" call sends, read from the parameters as
// the host reads them (both programs take the same list):
//    1 share name (text 12)                  2 path name (bytes: UTF-16 big-endian, as long
//    3 path length in bytes (binary)           as parameter 3 says)
//    4 path CCSID (binary: 13488 or 1200)    5 text description (text 50)
//    6 permission (binary: 1 read-only, 2 read-write)
//    7 maximum users (binary, -1 = no limit) 8 error code (binary, input/output)
//  from 040400:
//    9 text-conversion CCSID (binary, 0 = the server's default)
//   10 text-conversion setting (text 1: "0", "1" or "2")
//   11 extension list: entries of a binary length in bytes and 46 bytes of UTF-16 big-endian
//      text, then a binary count of the entries
//   12 number of extensions to take from the list (binary, 0 to 100)
#pragma once

#include <optional>

#include "simhost/programs/HostProgram.h"
#include "simhost/store/ShareRecord.h"

namespace simhost {

struct FileShareRequest {
  // Name, path, description, permission and maximum users; from 040400 also the text
  // conversion, its CCSID and the extensions. Other fields keep their defaults.
  ShareRecord share;
  bool conversionSent = false;  // parameters 9 to 12 were sent

  // Sets in a stored share what the request sent.
  void ApplyTo(ShareRecord& stored) const;
};

// Reads and checks the parameters: nothing when *request holds the share, otherwise the
// message the host ends the call with (a parameter that does not fit the list of the system's
// release, or a value the host refuses). Adds the share name to the call's job log entry.
std::optional<transport::HostMessage> ReadFileShareRequest(ProgramCall& call,
                                                           FileShareRequest* request);

}  // namespace simhost
