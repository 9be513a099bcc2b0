// The host release of a system as six digits, two each for version, release and modification
// ("050300"). Releases are compared as text with the constants below; an empty text (the
// release query found nothing) compares below every constant, so the oldest choices apply.
#pragma once

#include "platform/afx/CString.h"

// Release constants the module compares with.
inline constexpr const WCHAR* kRelease040400 = _T("040400");
inline constexpr const WCHAR* kRelease050100 = _T("050100");
inline constexpr const WCHAR* kRelease050200 = _T("050200");
inline constexpr const WCHAR* kRelease050300 = _T("050300");
inline constexpr const WCHAR* kRelease060100 = _T("060100");

// Upper-cases the system name and asks the program-call helpers for its release.
CString GetHostRelease(LPCWSTR system);

// Release comparisons, wide character by wide character.
bool ReleaseAtLeast(const CString& release, LPCWSTR constant);
bool ReleaseBelow(const CString& release, LPCWSTR constant);
