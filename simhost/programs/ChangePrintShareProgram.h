// "QSYS/QZLSCHPS": changes a print share. Its parameters are those of
// PrintShareRequest.h (7 below 050100, 8 from it); what they send replaces the stored values,
// and below 050100 the yes/no setting stays as stored. CPFB68A reason 2 when the server has no
// print share of that name, 6 when the file server is stopped.
#pragma once

#include "simhost/programs/HostProgram.h"

namespace simhost {

class ChangePrintShareProgram : public HostProgram {
 public:
  std::string_view qualifiedName() const override { return "QSYS/QZLSCHPS"; }
  transport::CallReply Run(ProgramCall& call) override;
};

}  // namespace simhost
