/*
 * Checks a share name in two stages: ShareNameGiven looks at the text alone, and
 * HostAcceptsShareName connects to the system and lets the console library judge the name. The
 * second stage rewrites the caller's string before asking, so the caller holds the normalised name
 * even after a refusal. Refusals go through WarnAndFocus, while a failed connection just returns
 * false.
 */
#include "module/pages/ShareNameCheck.h"

#include "client/console/ConsoleShareNameCheck.h"
#include "client/programcall/PcProgramCall.h"
#include "module/host/PcObjects.h"
#include "module/pages/PageControls.h"
#include "module/pages/PageTexts.h"

namespace {

constexpr UINT kShareNameMissingString = 58;
constexpr UINT kShareNameBlankString = 59;
constexpr UINT kShareNameRefusedString = 60;

// The system handle of a program call that has reached the host, connecting when it has not
// yet; null when the host cannot be reached.
PcSystemHandle ReachedSystem(PcProgramCall* call) {
  PcSystemHandle system = nullptr;
  // PcGetSystemHandle reports success with a nonzero value and PcConnect with zero, so their tests
  // read opposite ways.
  if (PcGetSystemHandle(call, &system) != 0 && system != nullptr) return system;
  PcErrorRecordOwner error;
  if (PcConnect(call, error.slot()) != 0) return nullptr;
  if (PcGetSystemHandle(call, &system) == 0) return nullptr;
  return system;
}

}  // namespace

bool ShareNameGiven(const CWnd& page, const CString& shareName, int shareNameControl) {
  if (shareName.IsEmpty()) {
    WarnAndFocus(page, kShareNameMissingString, shareNameControl);
    return false;
  }
  if (shareName[0] == _T(' ')) {
    WarnAndFocus(page, kShareNameBlankString, shareNameControl);
    return false;
  }
  return true;
}

bool HostAcceptsShareName(const CWnd& page, const CString& system, CString& shareName,
                          int shareNameControl) {
  PcErrorRecordOwner error;
  ProgramCallPtr call(PcCreateProgramCall(_T("TOVIN"), system, error.slot(), 1));
  if (!call || error.failed()) return false;
  PcSystemHandle handle = ReachedSystem(call.get());
  if (handle == nullptr) return false;
  // Done only once the host is reached, so a failed connection leaves the caller's text as typed.
  NormaliseShareName(shareName);
  if (ConsoleCheckShareName(handle, shareName) == 0) return true;
  WarnAndFocus(page, kShareNameRefusedString, shareNameControl);
  return false;
}
