// "QSYS/QZLSLDIR": a program of this simulated host that lists the subdirectories of one
// directory of the system's tree, for the console's path browse. Its parameters:
//   1 receiver (output, of the length given in 2)   2 receiver length (binary)
//   3 list information (output, 65 bytes)           4 format name (text 8, "ZLSD0100")
//   5 directory path (UTF-16 big-endian, absolute, "/" for the root)
//   6 length of 5 in bytes (binary)   7 CCSID of 5 (binary, 1200 or 13488)
//   8 error code (binary, input/output)
// A ZLSD0100 entry: entry length (binary, to the next entry), displacement of the name
// (binary), name length in bytes (binary), the number of the subdirectory's own
// subdirectories (binary), then the name, the last step of the path in the system's CCSID,
// padded with zero bytes to a multiple of 4. Entries come in the order of their names; the
// receiver takes as many whole entries as fit and the list information counts them all.
// A path the tree does not have ends the call with CPFB6C0.
#pragma once

#include "simhost/programs/ListProgram.h"

namespace simhost {

class ListDirectoriesProgram : public ListProgram {
 public:
  ListDirectoriesProgram();
  std::string_view qualifiedName() const override { return "QSYS/QZLSLDIR"; }

 protected:
  std::optional<transport::CallReply> List(ProgramCall& call, const std::string& format,
                                           ListReceiver& receiver) override;
};

}  // namespace simhost
