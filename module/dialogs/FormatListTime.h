// The moment a session list was made, as the sessions dialog's header shows it: the user's
// short date, one blank, and the time without seconds, both in the user's default locale.
#pragma once

#include "platform/afx/CString.h"
#include "platform/win32/Time.h"

// The date and time of `creationTime`; a part the platform cannot format is left empty.
CString formatListTime(const SYSTEMTIME& creationTime);
