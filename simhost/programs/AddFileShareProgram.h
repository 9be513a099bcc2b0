// "QSYS/QZLSADFS": adds a file share. Its parameters are those of
// FileShareRequest.h (8 below 040400, 12 from it). The path must be a directory of the
// system's tree and the name free; a stopped file server refuses every share request.
// Refusals end the call with CPFB68A (reason 1 name taken, 6 file server stopped) or
// CPFB682 (path not found), or with a message naming the value refused.
#pragma once

#include "simhost/programs/HostProgram.h"

namespace simhost {

class AddFileShareProgram : public HostProgram {
 public:
  std::string_view qualifiedName() const override { return "QSYS/QZLSADFS"; }
  transport::CallReply Run(ProgramCall& call) override;
};

}  // namespace simhost
