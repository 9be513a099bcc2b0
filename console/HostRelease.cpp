/*
 * Reads a host's release through the program-call helpers, once the session has reached its hosts
 * and the system name is in upper case.
 */
#include "console/HostRelease.h"

#include "client/programcall/PcHostRelease.h"
#include "console/ConsoleSession.h"
#include "platform/afx/CString.h"
#include "platform/extras/TextEdges.h"

std::string HostReleaseOf(ConsoleSession& session, const std::string& system) {
  session.ReachHosts();
  CString upper = CString::FromUtf8(system);
  upper.MakeUpper();
  WCHAR release[7] = {};
  PcQueryHostRelease(upper, release, sizeof(release));
  return win32::Utf16ToUtf8(release);
}
