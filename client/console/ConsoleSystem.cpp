#include "client/console/ConsoleSystem.h"

#include <memory>

#include "client/programcall/PcProgramCall.h"

namespace {

// The application the console's own connections are made for.
constexpr LPCWSTR kConsoleApplication = _T("TOVIN");

}  // namespace

bool ConsoleSystem::Reach() {
  DWORD ccsid = 0;
  if (host_ != nullptr && PcGetSystemCcsid(host_, &ccsid) == 0) return true;
  host_ = nullptr;
  PcErrorRecordOwner error;
  std::unique_ptr<PcProgramCall> call(
      PcCreateProgramCall(kConsoleApplication, name_.c_str(), error.slot(), 1));
  if (call != nullptr && PcConnect(call.get(), error.slot()) == 0 &&
      PcGetSystemHandle(call.get(), &host_) == 1) {
    return true;
  }
  // A connect that answered without a handle left no record; the marker still tells it failed.
  SetPendingError(error.failed() ? error.release() : PcNoErrorRecord());
  return false;
}

void ConsoleSystem::SetPendingError(PcErrorRecord* record) {
  if (record != nullptr) pending_.reset(record);
}
