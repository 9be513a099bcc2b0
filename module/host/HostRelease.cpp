/*
 * Fetches a system's release and orders releases as plain text, which matches numeric order
 * because the digits have a fixed width.
 */
#include "module/host/HostRelease.h"

#include "client/programcall/PcHostRelease.h"

CString GetHostRelease(LPCWSTR system) {
  CString upperSystem(system);
  upperSystem.MakeUpper();
  WCHAR release[7] = {};
  PcQueryHostRelease(upperSystem, release, sizeof(release));
  // Ends the text even if the query fills all seven units.
  release[6] = 0;
  return CString(release);
}

bool ReleaseAtLeast(const CString& release, LPCWSTR constant) {
  return release.Compare(constant) >= 0;
}

bool ReleaseBelow(const CString& release, LPCWSTR constant) {
  return release.Compare(constant) < 0;
}
