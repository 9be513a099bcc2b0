/*
 * Never clears PSP_RTLREADING: a caller's own bit survives with the setting off.
 */
#include "client/core/CorePageFlags.h"

#include "client/core/CoreRightToLeft.h"

DWORD CoreAdjustPageFlags(DWORD flags) {
  return CoreIsRightToLeft() != 0 ? flags | PSP_RTLREADING : flags;
}
