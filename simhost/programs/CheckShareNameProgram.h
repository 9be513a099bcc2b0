// "QSYS/QZLSCKSN": a program of this simulated host that tells the console whether a name is
// one the host would take for a new share, by the rules the share programs apply and the
// system's CCSID. Its parameters:
//   1 result (output, binary)   2 share name (UTF-16 big-endian, any length)
//   3 length of 2 in bytes (binary)   4 CCSID of 2 (binary, 1200 or 13488)
//   5 error code (binary, input/output)
// The result is 0 for an acceptable name, else the first rule it breaks (kShareName...).
// Only malformed parameters end the call with a message; a refused name is an answer.
#pragma once

#include <cstdint>

#include "simhost/programs/HostProgram.h"

namespace simhost {

inline constexpr std::int32_t kShareNameAccepted = 0;
inline constexpr std::int32_t kShareNameEmpty = 1;          // no characters, or blanks only
inline constexpr std::int32_t kShareNameNotEncodable = 2;   // the system's CCSID lacks a character
inline constexpr std::int32_t kShareNameTooLong = 3;        // more than the share name field holds
inline constexpr std::int32_t kShareNameCharacterNotAllowed = 4;  // see IsValidShareName

class CheckShareNameProgram : public HostProgram {
 public:
  std::string_view qualifiedName() const override { return "QSYS/QZLSCKSN"; }
  transport::CallReply Run(ProgramCall& call) override;
};

}  // namespace simhost
