// The code page Windows uses for the PC's 8-bit ("ANSI") texts. On this platform it is the
// number in the environment variable SENDREL_ANSI_CODE_PAGE (decimal, 1 to 65535), read on
// every call so that tests and scripted runs can choose it; without it, or with anything else in
// it, it is 1252, the Western European code page.
#pragma once

#include "platform/win32/WinTypes.h"

// The ANSI code page of the process.
UINT GetACP();

// The variable that chooses the ANSI code page, and the code page without it.
inline constexpr const char* kAnsiCodePageVariable = "SENDREL_ANSI_CODE_PAGE";
inline constexpr UINT kDefaultAnsiCodePage = 1252;
