// Which help engine serves the module's pages: the module's own compiled help file, through the
// application object's HTML help, when the application names one of the product's help files;
// otherwise the console common library's help, in the console's own file. Call with the
// module's context current, so the application object is the module's.
#pragma once

#include "platform/win32/Help.h"
#include "platform/win32/WinTypes.h"

// TRUE when the current application's help file is one of the product's, whatever its folder
// and case.
BOOL PageHelpUsesModuleFile();

// Shows the topic through the engine that serves the module; owner is the window asking.
void ShowPageHelpTopic(HWND owner, DWORD topic);

// A share page's context help: for a control of the page other than its information text,
// the topic numbered by the control id, through the application object's HTML help. Always
// TRUE, the request being handled either way.
BOOL ShowControlHelpTopic(const HELPINFO* info, int informationId);
