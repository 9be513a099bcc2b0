// The console common library's help: topics of the console's own help file, for pages and
// dialogs whose module has no help file of its own. The file is the one the user names in the
// REG_SZ "Help file" of the console's settings key "Help", else "HKRUNCON.CHM" in the client's
// resource directory (CoreResourceDirectory.h).
#pragma once

#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"

inline constexpr const WCHAR* kHelpSettingsKey = _T("Help");
inline constexpr const WCHAR* kHelpFileValue = _T("Help file");
inline constexpr const WCHAR* kConsoleHelpFileName = _T("HKRUNCON.CHM");

// The path of the console's help file; empty when neither the registry nor the resource
// directory names one.
win32::WideString ConsoleHelpFile();

// Shows the topic of the console's help file for owner: a compiled help file (".chm" in any
// case) through HtmlHelpW with HH_HELP_CONTEXT, any other through WinHelpW with HELP_CONTEXT.
// TRUE when the viewer took the request; FALSE when there is no help file or it refused.
BOOL ConsoleShowHelp(HWND owner, DWORD topic);
