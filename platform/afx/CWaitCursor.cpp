/*
 * Setting the wait cursor returns the one it replaces, which the destructor sets again.
 */
#include "platform/afx/CWaitCursor.h"

#include "platform/win32/Cursor.h"

CWaitCursor::CWaitCursor() : previous_(::SetCursor(::LoadCursorW(nullptr, IDC_WAIT))) {}

CWaitCursor::~CWaitCursor() { ::SetCursor(previous_); }

void CWaitCursor::Restore() { ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT)); }
