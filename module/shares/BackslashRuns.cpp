/*
 * Builds the collapsed path in one pass, in a buffer of the input's length, which is enough
 * because no step writes more characters than it reads.
 */
#include "module/shares/BackslashRuns.h"

CString CollapseDoubledBackslashes(const CString& path) {
  const int length = path.GetLength();
  if (length < 2) return path;
  CString result;
  LPWSTR out = result.GetBuffer(length);
  int written = 0;
  out[written++] = path[0];
  int next = 1;
  while (next < length) {
    // With four backslashes the first is written, the second dropped, the third written and the
    // fourth dropped, which leaves two.
    if (path[next] == _T('\\') && out[written - 1] == _T('\\')) {
      // Drop this one; the one after it takes its place unexamined.
      if (next + 1 < length) out[written++] = path[next + 1];
      next += 2;
    } else {
      out[written++] = path[next++];
    }
  }
  result.ReleaseBuffer(written);
  return result;
}
