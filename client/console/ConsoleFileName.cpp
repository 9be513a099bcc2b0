/*
 * Cuts a path after its last separator of either kind; the pointer overload only makes a view and
 * calls the other.
 */
#include "client/console/ConsoleFileName.h"

win32::WideString ConsoleFileNameOfPath(win32::WideStringView path) {
  const auto separator = path.find_last_of(_T("\\/"));
  return win32::WideString(separator == win32::WideStringView::npos ? path
                                                                    : path.substr(separator + 1));
}

win32::WideString ConsoleFileNameOfPath(LPCWSTR path) {
  return ConsoleFileNameOfPath(win32::WideView(path));
}
