// "QSYS/QSROBJLS": lists the printer files or the output queues of the system, a page at a
// time. Its parameters as the host reads them:
//   1 receiver (output, of the length given in 2)   2 receiver length (binary)
//   3 list information (output, 65 bytes)           4 format name (text 8, "OBJL0100")
//   5 object type (text 10: "*PRTF" or "*OUTQ")
//   6 library (text 10: a name, a generic name "ABC*", "*ALL", "*LIBL" or "*CURLIB")
//   7 object name (text 10: a name, a generic name or "*ALL")
//   8 starting entry (binary, 1-based)              9 error code (binary, input/output)
// The list is ordered by library (by library list position for "*LIBL") and name; the
// receiver takes as many whole OBJL0100 entries from the starting entry as fit, and the list
// information counts every object selected. A library the system does not know ends the call
// with CPF3C96.
#pragma once

#include "simhost/programs/ListProgram.h"

namespace simhost {

class ListObjectsProgram : public ListProgram {
 public:
  ListObjectsProgram();
  std::string_view qualifiedName() const override { return "QSYS/QSROBJLS"; }

 protected:
  std::optional<transport::CallReply> List(ProgramCall& call, const std::string& format,
                                           ListReceiver& receiver) override;
};

}  // namespace simhost
