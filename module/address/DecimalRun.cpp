/*
 * Reads a digit run in one pass, keeping a clamped value beside an exact low byte.
 */
#include "module/address/DecimalRun.h"

#include <algorithm>

DecimalRun DecimalRun::At(const CString& text, int start) {
  DecimalRun run;
  for (int i = start; i >= 0 && i < text.GetLength(); ++i) {
    WCHAR ch = text.GetAt(i);
    if (ch < _T('0') || ch > _T('9')) break;
    unsigned digit = ch - _T('0');
    ++run.length;
    // Once clamped, the value stays at kTooLarge, so further digits cannot wrap it.
    run.value = std::min<std::uint64_t>(run.value * 10 + digit, kTooLarge);
    run.lowByte = static_cast<std::uint8_t>(run.lowByte * 10 + digit);
  }
  return run;
}
