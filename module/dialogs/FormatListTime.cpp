/*
 * Turns one SYSTEMTIME into text by passing the date and the time formatter through the same
 * measure-then-fill helper and joining the two results.
 */
#include "module/dialogs/FormatListTime.h"

#include "platform/win32/DateTimeFormat.h"

namespace {

using FormatFunction = int (*)(LCID, DWORD, const SYSTEMTIME*, LPCWSTR, LPWSTR, int);

// Asks for the size first, so that no locale's form is cut to a fixed buffer.
CString Formatted(FormatFunction format, DWORD flags, const SYSTEMTIME& moment) {
  const int needed = format(LOCALE_USER_DEFAULT, flags, &moment, nullptr, nullptr, 0);
  if (needed <= 0) return CString();
  CString text;
  LPWSTR buffer = text.GetBuffer(needed);
  const int written = format(LOCALE_USER_DEFAULT, flags, &moment, nullptr, buffer, needed);
  // Both counts include the terminating null, so 9 characters written leave a length of 8; a
  // failed second call leaves the text empty.
  text.ReleaseBuffer(written > 0 ? written - 1 : 0);
  return text;
}

}  // namespace

CString formatListTime(const SYSTEMTIME& creationTime) {
  const CString date = Formatted(&GetDateFormatW, DATE_SHORTDATE, creationTime);
  const CString time = Formatted(&GetTimeFormatW, TIME_NOSECONDS, creationTime);
  CString joined;
  joined.FormatMessage(_T("%1 %2"), date.GetString(), time.GetString());
  return joined;
}
