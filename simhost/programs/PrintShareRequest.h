// The print share a "QSYS/QZLSADPS" or "QSYS/QZLSCHPS" call sends, read from the parameters as
// the host reads them (both programs take the same list):
//   1 share name (text 12)
//   2 qualified output queue (text 20: queue name 10, library 10)
//   3 text description (text 50)           4 print type (binary, 1 to 4)
//   5 second print-share text (text 50)    6 error code (binary, input/output)
//   7 qualified printer file (text 20: name 10, library 10; all blank = none)
//   8 print-share yes/no setting (text 1: "1" or "0"), from 050100
#pragma once

#include <optional>

#include "simhost/programs/HostProgram.h"
#include "simhost/store/ShareRecord.h"

namespace simhost {

struct PrintShareRequest {
  // Name, output queue, description, print type, second text and printer file; from 050100
  // also the yes/no setting. Other fields keep their defaults.
  ShareRecord share;
  bool publishedSent = false;  // parameter 8 was sent

  // Sets in a stored share what the request sent.
  void ApplyTo(ShareRecord& stored) const;
};

// Reads and checks the parameters: nothing when *request holds the share, otherwise the
// message the host ends the call with. Adds the share name, and the qualified output queue and
// printer file as sent, to the call's job log entry.
std::optional<transport::HostMessage> ReadPrintShareRequest(ProgramCall& call,
                                                            PrintShareRequest* request);

}  // namespace simhost
