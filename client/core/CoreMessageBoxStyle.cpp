/*
 * Sets one bit; a style that already has it is unchanged.
 */
#include "client/core/CoreMessageBoxStyle.h"

#include "platform/win32/MessageBox.h"

UINT CoreAdjustMessageBoxStyle(UINT style) { return style | MB_SETFOREGROUND; }
