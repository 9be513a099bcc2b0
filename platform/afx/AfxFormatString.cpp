/*
 * Scans the format once, left to right, so text brought in by an insert is never itself searched
 * for placeholders.
 */
#include "platform/afx/AfxFormatString.h"

#include "platform/extras/TextEdges.h"

void AfxFormatStrings(CString& out, LPCWSTR format, const LPCWSTR* inserts, int count) {
  win32::WideStringView text(format != nullptr ? format : _T(""));
  CString result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    WCHAR next = i + 1 < text.size() ? text[i + 1] : 0;
    // "%2" gives index 1; with a count of 1 that fails the test below and both characters are
    // copied.
    int index = next - _T('1');
    if (text[i] == _T('%') && next >= _T('1') && next <= _T('9') && index < count) {
      result += inserts[index];
      ++i;
    } else {
      result += text[i];
    }
  }
  // Built apart and moved last, so format or an insert may point into out's own text.
  out = std::move(result);
}

void AfxFormatString1(CString& out, LPCWSTR format, LPCWSTR insert1) {
  AfxFormatStrings(out, format, &insert1, 1);
}

void AfxFormatString2(CString& out, LPCWSTR format, LPCWSTR insert1, LPCWSTR insert2) {
  const LPCWSTR inserts[] = {insert1, insert2};
  AfxFormatStrings(out, format, inserts, 2);
}
