/*
 * Owns one instance of each share and session program and finds it by qualified name. The
 * constructor fills the table, and Find scans it in that order, so the first match would win if
 * two programs shared a name.
 */
#include "simhost/HostProgramTable.h"

#include "simhost/AddFileShareProgram.h"
#include "simhost/AddPrintShareProgram.h"
#include "simhost/ChangeFileShareProgram.h"
#include "simhost/ChangePrintShareProgram.h"
#include "simhost/EndSessionsProgram.h"
#include "simhost/ListSharesProgram.h"
#include "simhost/RemoveShareProgram.h"

namespace simhost {

HostProgramTable::HostProgramTable() {
  programs_.push_back(std::make_unique<ListSharesProgram>());
  programs_.push_back(std::make_unique<AddFileShareProgram>());
  programs_.push_back(std::make_unique<ChangeFileShareProgram>());
  programs_.push_back(std::make_unique<AddPrintShareProgram>());
  programs_.push_back(std::make_unique<ChangePrintShareProgram>());
  programs_.push_back(std::make_unique<RemoveShareProgram>());
  programs_.push_back(std::make_unique<EndSessionsProgram>());
}

HostProgramTable::~HostProgramTable() = default;

HostProgram* HostProgramTable::Find(std::string_view qualifiedName) const {
  for (const auto& program : programs_) {
    if (program->qualifiedName() == qualifiedName) return program.get();
  }
  // The caller must test for null, as InProcessTransport::Call does before it runs a program.
  return nullptr;
}

}  // namespace simhost
