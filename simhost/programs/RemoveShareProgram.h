// "QSYS/QZLSRMS": removes a file or print share. Its parameters:
//   1 share name (text 12)   2 error code (binary, input/output)
// CPFB68A reason 2 when the server has no share of that name, 6 when the file server is
// stopped.
#pragma once

#include "simhost/programs/HostProgram.h"

namespace simhost {

class RemoveShareProgram : public HostProgram {
 public:
  std::string_view qualifiedName() const override { return "QSYS/QZLSRMS"; }
  transport::CallReply Run(ProgramCall& call) override;
};

}  // namespace simhost
