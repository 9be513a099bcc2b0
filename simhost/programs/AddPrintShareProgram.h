// "QSYS/QZLSADPS": adds a print share. Its parameters are those of
// PrintShareRequest.h (7 below 050100, 8 from it). The output queue must exist, and the
// printer file too unless it is blank; the name must be free. CPFB68A reason 1 name taken, 6
// file server stopped; CPFB6A4 and CPFB6A5 for a missing queue or printer file.
#pragma once

#include "simhost/programs/HostProgram.h"

namespace simhost {

class AddPrintShareProgram : public HostProgram {
 public:
  std::string_view qualifiedName() const override { return "QSYS/QZLSADPS"; }
  transport::CallReply Run(ProgramCall& call) override;
};

}  // namespace simhost
