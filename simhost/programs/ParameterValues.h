// The values of a call's parameters as a host program reads them, once ParameterLayout::Check
// has let the parameters through: binaries, host text without its trailing blanks, parts of
// a text (the name and library of a qualified name), raw bytes. Reading a parameter that was
// not sent, or a binary of another size, gives 0 or empty, never a read outside the data.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "simhost/programs/HostProgram.h"

namespace simhost {

class ParameterValues {
 public:
  // REQUIRES: call outlives this object.
  explicit ParameterValues(ProgramCall& call) : call_(call) {}

  // True when the caller sent the parameter (it was not left out by release).
  bool Has(std::size_t index) const { return index < call_.request.parameters.size(); }
  // A 4-byte big-endian binary.
  std::int32_t Binary(std::size_t index) const;
  // A text parameter in the system's CCSID, trailing blanks removed.
  std::string Text(std::size_t index) const;
  // `length` bytes of a text parameter from `offset`, trailing blanks removed.
  std::string Text(std::size_t index, std::size_t offset, std::size_t length) const;
  // The bytes as sent.
  std::span<const std::uint8_t> Bytes(std::size_t index) const;

 private:
  ProgramCall& call_;
};

}  // namespace simhost
