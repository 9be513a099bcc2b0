// "QSYS/QTQLSTCD": lists the coded character sets the system supports, each with its
// description (HostCcsids.h), ascending. Its parameters as the host reads them:
//   1 receiver (output, of the length given in 2)   2 receiver length (binary)
//   3 list information (output, 65 bytes)           4 format name (text 8, "CCSD0100")
//   5 error code (binary, input/output)
// The receiver takes as many whole entries (CcsidEntryWriter.h) as fit; the list information
// tells how many there are in all, so a caller can ask again with room for every one.
#pragma once

#include "simhost/programs/ListProgram.h"

namespace simhost {

class ListCcsidsProgram : public ListProgram {
 public:
  ListCcsidsProgram();
  std::string_view qualifiedName() const override { return "QSYS/QTQLSTCD"; }

 protected:
  std::optional<transport::CallReply> List(ProgramCall& call, const std::string& format,
                                           ListReceiver& receiver) override;
};

}  // namespace simhost
