// The console common library's file-name reduction: the last step of a path, after its last
// "\" or "/" (both separate steps, since help paths are written either way), so callers can
// compare a file's name whatever folder it lies in.
#pragma once

#include "platform/extras/TextEdges.h"

// The file name of the path: "C:\\help\\hkrunzls.chm" and "/opt/mri/hkrunzls.chm" both give
// "hkrunzls.chm"; a path without a separator is its own name; a path that ends with a separator
// names a folder and gives the empty name.
win32::WideString ConsoleFileNameOfPath(win32::WideStringView path);
// The same for a zero-terminated path; a null path gives the empty name.
win32::WideString ConsoleFileNameOfPath(LPCWSTR path);
