// The client's message-box style: every box the client's components show comes to the
// foreground (MB_SETFOREGROUND), since the console may sit behind another window when a host
// call made on its behalf fails. The other style bits are kept as given.
#pragma once

#include "platform/win32/WinTypes.h"

// The style with the client's additions.
UINT CoreAdjustMessageBoxStyle(UINT style);
