// On Windows the real API stands where platform/win32 stands on Linux: every header of that
// folder resolves, in the Windows build, to a one-line header that includes this one. The
// system is written against the wide-character API alone.
#pragma once

#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif

#include <windows.h>
#include <commctrl.h>
#include <htmlhelp.h>
#include <prsht.h>
#include <tchar.h>
#include <unknwn.h>

// The class framework names a member CWnd::GetNextWindow, as the real one does; the API's
// macro of that name (an alias of GetWindow) would rewrite it.
#undef GetNextWindow

// The size of the third version of the page descriptor, which the headers of some toolchains
// leave out: the descriptor up to and including its activation context.
#ifndef PROPSHEETPAGEW_V3_SIZE
#define PROPSHEETPAGEW_V3_SIZE CCSIZEOF_STRUCT(PROPSHEETPAGEW, hActCtx)
#endif
