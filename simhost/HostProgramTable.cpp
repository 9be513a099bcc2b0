#include "simhost/HostProgramTable.h"

#include "simhost/ListSharesProgram.h"

namespace simhost {

HostProgramTable::HostProgramTable() {
  programs_.push_back(std::make_unique<ListSharesProgram>());
}

HostProgramTable::~HostProgramTable() = default;

HostProgram* HostProgramTable::Find(std::string_view qualifiedName) const {
  for (const auto& program : programs_) {
    if (program->qualifiedName() == qualifiedName) return program.get();
  }
  return nullptr;
}

}  // namespace simhost
