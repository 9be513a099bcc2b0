// Texts the share pages prepare alike: the system name as a sheet title shows it, the sheet
// title itself, the information text, and a share name in the form the host keeps it.
#pragma once

#include "platform/afx/CString.h"
#include "platform/afx/CWnd.h"

// The system's first character as it is, the rest in lower case ("MYSYS" gives "Mysys").
CString TitleSystemName(const CString& system);

// Sets the page's sheet caption to the string of the module's resource source, with %1 the
// system as a title shows it. A page without a sheet is left alone.
void SetSheetTitle(const CWnd& page, UINT stringId, const CString& system);

// Shows the share pages' information text in the page's control; a missing control is skipped.
void ShowPageInformation(const CWnd& page, int informationControl);

// No trailing blanks, upper case.
void NormaliseShareName(CString& name);
