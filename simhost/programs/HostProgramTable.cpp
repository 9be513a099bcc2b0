/*
 * Creates the programs once, owns them for the table's lifetime and looks them up by the name each
 * one reports.
 */
#include "simhost/programs/HostProgramTable.h"

#include "simhost/programs/AddFileShareProgram.h"
#include "simhost/programs/AddPrintShareProgram.h"
#include "simhost/programs/ChangeFileShareProgram.h"
#include "simhost/programs/ChangePrintShareProgram.h"
#include "simhost/programs/CheckShareNameProgram.h"
#include "simhost/programs/EndSessionsProgram.h"
#include "simhost/programs/ListCcsidsProgram.h"
#include "simhost/programs/ListDirectoriesProgram.h"
#include "simhost/programs/ListSessionsProgram.h"
#include "simhost/programs/ListObjectsProgram.h"
#include "simhost/programs/ListSharesProgram.h"
#include "simhost/programs/RemoveShareProgram.h"

namespace simhost {

// A new program must be added here as well as included above, or Find returns null for its name.
HostProgramTable::HostProgramTable() {
  programs_.push_back(std::make_unique<ListSharesProgram>());
  programs_.push_back(std::make_unique<AddFileShareProgram>());
  programs_.push_back(std::make_unique<ChangeFileShareProgram>());
  programs_.push_back(std::make_unique<AddPrintShareProgram>());
  programs_.push_back(std::make_unique<ChangePrintShareProgram>());
  programs_.push_back(std::make_unique<RemoveShareProgram>());
  programs_.push_back(std::make_unique<EndSessionsProgram>());
  programs_.push_back(std::make_unique<ListCcsidsProgram>());
  programs_.push_back(std::make_unique<CheckShareNameProgram>());
  programs_.push_back(std::make_unique<ListDirectoriesProgram>());
  programs_.push_back(std::make_unique<ListSessionsProgram>());
  programs_.push_back(std::make_unique<ListObjectsProgram>());
}

// Deletes the programs through HostProgram's virtual destructor; pointers obtained from Find are
// invalid afterwards.
HostProgramTable::~HostProgramTable() = default;

// Compares the whole name exactly, including library and letter case, and returns the first match
// in the order of the constructor. The table keeps ownership, and repeated lookups give the same
// object, so state kept in a program would carry over between calls.
HostProgram* HostProgramTable::Find(std::string_view qualifiedName) const {
  for (const auto& program : programs_) {
    if (program->qualifiedName() == qualifiedName) return program.get();
  }
  return nullptr;
}

}  // namespace simhost
