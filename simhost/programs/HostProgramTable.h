// The host API programs the simulated host serves, found by qualified name.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "simhost/programs/HostProgram.h"

namespace simhost {

class HostProgramTable {
 public:
  // A table of every program the host has.
  HostProgramTable();
  ~HostProgramTable();
  HostProgramTable(const HostProgramTable&) = delete;
  HostProgramTable& operator=(const HostProgramTable&) = delete;

  // The program of that qualified name ("QSYS/QZLSOLST"), or null.
  HostProgram* Find(std::string_view qualifiedName) const;

 private:
  std::vector<std::unique_ptr<HostProgram>> programs_;
};

}  // namespace simhost
