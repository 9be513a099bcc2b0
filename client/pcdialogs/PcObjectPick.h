// The pick dialog of the program-call helpers: lists the objects of a host system that an
// object browse block asks for (client/programcall/PcObjectBrowse.h) and stores the one the
// user picks in the block's request. Output queues are the one kind it lists.
//
// The system is the one the block's program call is bound to; it is reached before the dialog
// opens. The dialog template and its texts come from the current module's resource source, or,
// when that has no such template, from the caller's instance. Call it on the user-interface
// thread with the caller's module context current.
#pragma once

#include "client/programcall/PcErrorRecord.h"
#include "client/programcall/PcObjectBrowse.h"
#include "platform/win32/WinTypes.h"
#include "platform/win32/WindowTypes.h"

// Answers 0 when the user picked an object (the request holds it), 1 when the user cancelled,
// -1 with an error record in *error when the block is not one the helpers take (no block,
// another kind, no request or program call), the system cannot be reached, or the dialog
// cannot be shown. helpFile may be null: the dialog then offers no help.
int PcObjectPickDialog(HWND owner, HINSTANCE caller, PcObjectBrowseBlock* block, LPCWSTR helpFile,
                       PcErrorRecord** error);
