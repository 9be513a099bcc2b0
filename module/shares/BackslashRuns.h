// Paths listed by the host double some backslashes; the share lists show them collapsed.
#pragma once

#include "platform/afx/CString.h"

// Collapses doubled backslashes the way the share lists always have: scanning left to right,
// the second of two adjacent backslashes is removed and the character that moves into its place
// is not compared again, so a run of n backslashes becomes ceil(n / 2).
CString CollapseDoubledBackslashes(const CString& path);
