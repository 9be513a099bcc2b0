// The objects that exist once per loaded module, from load to unload: the application object,
// the resource library, the title and help-path storage the application object points into,
// and the shared extension list of the text-conversion settings.
#pragma once

#include "platform/afx/CStringArray.h"
#include "platform/win32/WinTypes.h"

class CSendrelSharedApp;

// The file extensions of the shared text-conversion settings, or null. Replaced by the share
// pages; deleted by the application object at exit.
extern CStringArray* extensionList;

// The module's single application object.
CSendrelSharedApp& TheSendrelApp();
