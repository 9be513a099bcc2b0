// "QSYS/QZLSLSTS": lists the sessions PC users hold with the file server. It is this
// simulated host's own program, made in the manner of its share list program, so that a
// console can learn the sessions by a program call; no real host is claimed to have it. Its
// parameters as the host reads them:
//   1 receiver (output, of the length given in 2)   2 receiver length (binary)
//   3 list information (output, 65 bytes)           4 format name (text 8, "ZLSS0100")
//   5 error code (binary, input/output)
// Sessions come in the order the server took them in, one ZLSS0100 entry each
// (layouts/SessionEntryWriter.h). The receiver takes as many whole entries as fit; the list
// information counts them all.
#pragma once

#include "simhost/programs/ListProgram.h"

namespace simhost {

class ListSessionsProgram : public ListProgram {
 public:
  ListSessionsProgram();
  std::string_view qualifiedName() const override { return "QSYS/QZLSLSTS"; }

 protected:
  std::optional<transport::CallReply> List(ProgramCall& call, const std::string& format,
                                           ListReceiver& receiver) override;
};

}  // namespace simhost
