// "QSYS/QZLSENSS": ends sessions of the file server. Three parameters, in one of two forms:
//   session form:  1 selector (text 15)   2 error code (binary, input/output)
//                  3 session identifier (8 bytes)
//     "*SESSID" ends the session of that identifier; any other selector is a workstation
//     name or address, whose sessions all end.
//   expanded form, from 060100:  1 "*EXPANDED" (text 15)   2 error code
//                  3 workstation address (text 50), whose sessions all end.
// CPFB6B0 when no session has the identifier, CPFB6B1 when the workstation has no sessions;
// "*EXPANDED" below 060100 is a value not valid (CPF3C95).
#pragma once

#include "simhost/programs/HostProgram.h"

namespace simhost {

class EndSessionsProgram : public HostProgram {
 public:
  std::string_view qualifiedName() const override { return "QSYS/QZLSENSS"; }
  transport::CallReply Run(ProgramCall& call) override;
};

}  // namespace simhost
