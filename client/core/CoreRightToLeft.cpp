/*
 * Folds a missing setting into 0 and any non-zero number into 1.
 */
#include "client/core/CoreRightToLeft.h"

#include "client/core/CoreUserSettings.h"

int CoreIsRightToLeft() {
  return clientcore::ReadConsoleDword(kDisplaySettingsKey, kRightToLeftValue).value_or(0) != 0
             ? 1
             : 0;
}
