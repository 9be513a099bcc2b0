// The insert engine behind CString::FormatMessage, as the Windows message formatter reads a
// format text: "%1" to "%99" stand for the arguments in order, each a wide text unless the
// insert names a printf directive between exclamation marks ("%1!d!", "%2!-8s!").
// Escapes: "%0" ends the message, "%n" is a line break (CR LF), "%t" a tab, "%r" a carriage
// return, and "%" before any other character stands for that character ("%%", "%.", "%!").
#pragma once

#include <cstdarg>
#include <string>

#include "platform/afx/AfxExport.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"

namespace afx {

// Appends the expansion of format. The list must hold the arguments %1 up to the highest insert
// used, in order; one that no insert names is read as a wide text and not used. An insert whose
// directive cannot be read (or asks for "*") is copied as it stands. A null format appends
// nothing.
AFX_API void AppendMessageFormatV(win32::WideString& out, LPCWSTR format, va_list* args);

}  // namespace afx
