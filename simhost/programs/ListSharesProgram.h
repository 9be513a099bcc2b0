// "QSYS/QZLSOLST": lists the shares of the server, or its server information. Its parameters
// as the host reads them:
//   1 receiver (output, of the length given in 2)   2 receiver length (binary)
//   3 list information (output, 65 bytes)           4 format name (text 8)
//   5 information qualifier (text 15: "*ALL" or one share name)
//   6 error code (binary, input/output)             7 "*ALL" (text 10, from 040400)
//   8 reserved (8 bytes, from 050100)
// Formats: ZLSL0100 and ZLSL0200 on every release, ZLSL0101 and ZLSL0201 from 040400.
// "*ALL" lists file shares then print shares, each by name; a share name lists that share,
// and a name the server does not have gives a complete list of 0 entries. The receiver takes
// as many whole entries as fit; the reply carries only the bytes written.
#pragma once

#include "simhost/programs/ListProgram.h"

namespace simhost {

class ListSharesProgram : public ListProgram {
 public:
  ListSharesProgram();
  std::string_view qualifiedName() const override { return "QSYS/QZLSOLST"; }

 protected:
  bool HasFormat(std::string_view format, HostRelease release) const override;
  std::optional<transport::CallReply> List(ProgramCall& call, const std::string& format,
                                           ListReceiver& receiver) override;
};

}  // namespace simhost
