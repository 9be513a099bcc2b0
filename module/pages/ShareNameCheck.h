// The checks of a share's name that the file and print share pages make: first those that
// need no host, then, before they add the share, the host's own: the host is reached through a
// program call of the page's system, and the console common library's share-name check judges
// the name by the host's rules.
#pragma once

#include "platform/afx/CString.h"
#include "platform/afx/CWnd.h"

// True when the name is neither empty nor starts with a blank; otherwise false after the
// warning (string 58 or 59) with the focus put on the name's control.
bool ShareNameGiven(const CWnd& page, const CString& shareName, int shareNameControl);

// Normalises shareName (no trailing blanks, upper case) and asks the host about it. True when
// the host takes it; false after the warning (string 60) with the focus put on the name's
// control, or, when the host cannot be reached, without a message.
bool HostAcceptsShareName(const CWnd& page, const CString& system, CString& shareName,
                          int shareNameControl);
