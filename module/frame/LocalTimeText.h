// The current local time as text, in the forms the trace and the message log write it.
#pragma once

#include "platform/afx/CString.h"

// The local time formatted by strftime with `format` in the C library's default locale (such as
// "%c"), at most `capacity` - 1 bytes; empty when the time cannot be formatted.
CString LocalTimeText(const char* format, int capacity = 128);
