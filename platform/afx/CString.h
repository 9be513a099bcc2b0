// CString: the framework's text value, a growable string of UTF-16 characters (WCHAR) that
// converts to LPCWSTR wherever the Windows API wants a text. Positions and counts are ints, as
// in the class library; a position or count outside the text is clamped to it, so no call can
// read or write outside the characters held. A null LPCWSTR reads as the empty text.
//
// The text may hold embedded nulls (built with a length, or through a buffer). GetLength counts
// them; functions that take an LPCWSTR stop at the first null of that argument.
//
// Memory exhaustion escapes as std::bad_alloc; nothing else throws.
#pragma once

#include <compare>
#include <cstdarg>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/afx/AfxExport.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"

class AFX_API CString {
 public:
  CString() noexcept = default;
  CString(LPCWSTR text);  // NOLINT: converts implicitly, as in the class library
  // The first length characters of text (fewer if length < 0 or text is null).
  CString(LPCWSTR text, int length);
  // The character ch repeated count times (none when count <= 0).
  explicit CString(WCHAR ch, int count = 1);
  CString(const CString& other) = default;
  CString(CString&& other) noexcept = default;
  ~CString() = default;

  CString& operator=(const CString& other) = default;
  CString& operator=(CString&& other) noexcept = default;
  CString& operator=(LPCWSTR text);
  CString& operator=(WCHAR ch);

  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }

  // The character at index, or 0 when index is outside the text.
  WCHAR GetAt(int index) const;
  WCHAR operator[](int index) const { return GetAt(index); }
  // Replaces the character at index; an index outside the text changes nothing.
  void SetAt(int index, WCHAR ch);

  // The text, null-terminated; valid until the string next changes.
  operator LPCWSTR() const { return text_.c_str(); }  // NOLINT: the class library's conversion
  LPCWSTR GetString() const { return text_.c_str(); }
  // The text as a view, embedded nulls included.
  win32::WideStringView View() const { return text_; }

  // A writable buffer of at least minLength characters plus a terminator, holding the current
  // text. Call ReleaseBuffer before using the string again.
  LPWSTR GetBuffer(int minLength = 0);
  // A writable buffer whose text is exactly length characters (the new ones are nulls).
  LPWSTR GetBufferSetLength(int length);
  // Ends buffer access: the text becomes newLength characters, or with -1 runs to the first
  // null in the buffer.
  void ReleaseBuffer(int newLength = -1);

  CString& operator+=(const CString& text);
  CString& operator+=(LPCWSTR text);
  CString& operator+=(WCHAR ch);

  // Compares by code unit: negative, zero or positive as this sorts before, equal or after.
  int Compare(LPCWSTR text) const;
  // Compares after Unicode simple case folding of both sides.
  int CompareNoCase(LPCWSTR text) const;

  // The index of the first occurrence at or after start, or -1. An empty text is found at
  // start when start is within the string.
  int Find(WCHAR ch, int start = 0) const;
  int Find(LPCWSTR text, int start = 0) const;
  // The index of the last occurrence of ch, or -1.
  int ReverseFind(WCHAR ch) const;
  // The index of the first character that is in set, or -1.
  int FindOneOf(LPCWSTR set) const;

  // Substrings; counts are clamped to the text, so Left(100) of "abc" is "abc".
  CString Left(int count) const;
  CString Right(int count) const;
  CString Mid(int first) const;
  CString Mid(int first, int count) const;

  // Unicode simple case mapping of every character (surrogate pairs included).
  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();

  // Remove white space (the Unicode White_Space characters), one character, or any character
  // of a set, from both ends, the start or the end.
  CString& Trim();
  CString& Trim(WCHAR ch);
  CString& Trim(LPCWSTR set);
  CString& TrimLeft();
  CString& TrimLeft(WCHAR ch);
  CString& TrimLeft(LPCWSTR set);
  CString& TrimRight();
  CString& TrimRight(WCHAR ch);
  CString& TrimRight(LPCWSTR set);

  // Replace every occurrence, left to right without overlap; return how many were replaced.
  // An empty or null oldText replaces nothing; a null newText is the empty text.
  int Replace(WCHAR oldCh, WCHAR newCh);
  int Replace(LPCWSTR oldText, LPCWSTR newText);
  // Removes every ch; returns how many were removed.
  int Remove(WCHAR ch);
  // Insert before index (clamped to the text); return the new length.
  int Insert(int index, WCHAR ch);
  int Insert(int index, LPCWSTR text);
  // Removes up to count characters from index; returns the new length.
  int Delete(int index, int count = 1);

  // The leading characters that are all in set / all outside set.
  CString SpanIncluding(LPCWSTR set) const;
  CString SpanExcluding(LPCWSTR set) const;

  // Replaces the text by a printf-style expansion (see platform/afx/PrintfFormat.h).
  void Format(LPCWSTR format, ...);
  void FormatV(LPCWSTR format, va_list args);
  // Appends a printf-style expansion.
  void AppendFormat(LPCWSTR format, ...);
  void AppendFormatV(LPCWSTR format, va_list args);
  // Replaces the text by the expansion of a message format with inserts %1..%99 (see
  // platform/afx/MessageFormat.h); by default each argument is an LPCWSTR.
  void FormatMessage(LPCWSTR format, ...);
  void FormatMessageV(LPCWSTR format, va_list args);

  // The text in UTF-8; an unpaired surrogate becomes U+FFFD.
  std::string ToUtf8() const;
  // The text of a UTF-8 string; ill-formed bytes become U+FFFD.
  static CString FromUtf8(std::string_view utf8);
  BOOL LoadString(UINT id);  // string id via the resource chain; FALSE, text kept, if missing

  friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
  friend bool operator==(const CString& a, LPCWSTR b) { return a.Compare(b) == 0; }
  friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.text_ <=> b.text_; }
  friend std::strong_ordering operator<=>(const CString& a, LPCWSTR b) { return a.Compare(b) <=> 0; }

 private:
  explicit CString(win32::WideString text) : text_(std::move(text)) {}
  int ClampIndex(int index) const;

  win32::WideString text_;
};

AFX_API CString operator+(const CString& a, const CString& b);
AFX_API CString operator+(const CString& a, LPCWSTR b);
AFX_API CString operator+(LPCWSTR a, const CString& b);
AFX_API CString operator+(const CString& a, WCHAR b);
AFX_API CString operator+(WCHAR a, const CString& b);

// Writes the text in UTF-8, for terminal output and diagnostics.
AFX_API std::ostream& operator<<(std::ostream& out, const CString& text);
