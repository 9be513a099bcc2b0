/*
 * Loads a resource string, turning a failed load into empty text.
 */
#include "client/console/ConsoleStrings.h"

CString ConsoleLoadString(UINT id) {
  CString text;
  if (!text.LoadString(id)) return CString();
  return text;
}
