#include "client/console/ConsoleFileName.h"

win32::WideStringView ConsoleFileNameOfPath(win32::WideStringView path) {
  const auto separator = path.find_last_of(_T("\\/"));
  return separator == win32::WideStringView::npos ? path : path.substr(separator + 1);
}
