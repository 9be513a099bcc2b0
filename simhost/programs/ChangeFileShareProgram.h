// "QSYS/QZLSCHFS": changes a file share. Its parameters are those of
// FileShareRequest.h (8 below 040400, 12 from it); what they send replaces the stored values,
// and below 040400 the text conversion and extensions stay as stored. CPFB68A reason 2 when
// the server has no file share of that name, 6 when the file server is stopped, and 9 (also in
// the second reason word) when a non-empty extension list would replace a different stored
// one: the caller clears the list by sending 0 extensions, then sends the new list. CPFB682
// when the path is not a directory of the tree.
#pragma once

#include "simhost/programs/HostProgram.h"

namespace simhost {

class ChangeFileShareProgram : public HostProgram {
 public:
  std::string_view qualifiedName() const override { return "QSYS/QZLSCHFS"; }
  transport::CallReply Run(ProgramCall& call) override;
};

}  // namespace simhost
