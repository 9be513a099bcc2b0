// Keeps left-to-right texts readable in a console that runs with right-to-left display: a text
// with no right-to-left letter whose first (last) character is of neither direction, such as a
// digit, a blank or a parenthesis, gets a left-to-right mark (U+200E) before (after) it.
//
// Which letters count for each direction follows the PC's ANSI code page: the Arabic letters
// of code page 1256 (with the Latin letters that code page also holds), otherwise the Hebrew
// ones.
#pragma once

#include "platform/afx/CString.h"

// The text with its marks; unchanged when right-to-left display is off or the text is empty.
CString applyLeftToRightMarks(const CString& text);
