/*
 * Implements a wide-character string on top of text_, with int lengths and positions at the
 * interface. Out-of-range positions are mostly clamped or answered with a neutral result instead
 * of reaching the standard string, which would throw. The variadic formatting methods hand their
 * arguments to the V forms, which build the result aside before touching text_. A caller that
 * writes through GetBuffer must call ReleaseBuffer afterwards to set the real length.
 */
#include "platform/afx/CString.h"

#include <algorithm>
#include <ostream>

#include "platform/afx/CaseMapping.h"
#include "platform/afx/MessageFormat.h"
#include "platform/afx/PrintfFormat.h"
#include "platform/extras/TextEdges.h"

namespace {

using afx::IsWhiteSpace;

// The text up to the first character for which keep is false.
template <typename Keep>
std::size_t SpanLength(win32::WideStringView text, Keep keep) {
  // When keep holds for the whole text this is its full size, so the TrimLeft methods then leave
  // an empty string.
  std::size_t length = 0;
  while (length < text.size() && keep(text[length])) ++length;
  return length;
}

}  // namespace

CString::CString(LPCWSTR text) : text_(win32::WideView(text)) {}

CString::CString(LPCWSTR text, int length) {
  // The length is taken as given, without looking for a terminator; null text or a length of 0 or
  // less gives an empty string.
  if (text != nullptr && length > 0) text_.assign(text, static_cast<std::size_t>(length));
}

CString::CString(WCHAR ch, int count) {
  if (count > 0) text_.assign(static_cast<std::size_t>(count), ch);
}

CString& CString::operator=(LPCWSTR text) {
  // The argument may point into this string's own text; assign handles the overlap.
  text_.assign(win32::WideView(text));
  return *this;
}

CString& CString::operator=(WCHAR ch) {
  text_.assign(1, ch);
  return *this;
}

// The length itself is allowed, since substr, insert and erase accept the end as a position. For
// "abc", -2 gives 0 and 9 gives 3.
int CString::ClampIndex(int index) const { return std::clamp(index, 0, GetLength()); }

WCHAR CString::GetAt(int index) const {
  if (index < 0 || index >= GetLength()) return 0;
  return text_[static_cast<std::size_t>(index)];
}

void CString::SetAt(int index, WCHAR ch) {
  if (index < 0 || index >= GetLength()) return;
  text_[static_cast<std::size_t>(index)] = ch;
}

LPWSTR CString::GetBuffer(int minLength) {
  // Only grows the text, filling the new part with zeros. The string counts minLength characters
  // until ReleaseBuffer, and the pointer lasts only until a change reallocates the text.
  if (minLength > GetLength()) text_.resize(static_cast<std::size_t>(minLength));
  return text_.data();
}

LPWSTR CString::GetBufferSetLength(int length) {
  // Unlike GetBuffer this also shortens: the text gets exactly this length, and a negative one
  // counts as 0.
  text_.resize(static_cast<std::size_t>(std::max(length, 0)));
  return text_.data();
}

void CString::ReleaseBuffer(int newLength) {
  // A negative newLength measures the text within its current size. A larger one is capped there,
  // so with 10 characters in the buffer, 40 keeps 10 and never exposes memory beyond the text.
  std::size_t length = newLength < 0 ? win32::WideLengthBounded(text_.data(), text_.size())
                                     : std::min(static_cast<std::size_t>(newLength), text_.size());
  text_.resize(length);
}

CString& CString::operator+=(const CString& text) {
  text_.append(text.text_);
  return *this;
}

CString& CString::operator+=(LPCWSTR text) {
  text_.append(win32::WideView(text));
  return *this;
}

CString& CString::operator+=(WCHAR ch) {
  text_.push_back(ch);
  return *this;
}

int CString::Compare(LPCWSTR text) const {
  // Orders by character code, not by language rules, and reduces the result to -1, 0 or 1.
  int order = win32::WideStringView(text_).compare(win32::WideView(text));
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int CString::CompareNoCase(LPCWSTR text) const {
  win32::WideString mine = afx::FoldCase(text_);
  win32::WideString theirs = afx::FoldCase(win32::WideString(win32::WideView(text)));
  int order = mine.compare(theirs);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int CString::Find(WCHAR ch, int start) const {
  if (start >= GetLength()) return -1;
  std::size_t at = text_.find(ch, static_cast<std::size_t>(std::max(start, 0)));
  return at == win32::WideString::npos ? -1 : static_cast<int>(at);
}

int CString::Find(LPCWSTR text, int start) const {
  // A start equal to the length is allowed here, unlike in the character search, because empty
  // text matches there: searching "abc" for "" from 3 gives 3.
  if (text == nullptr || start > GetLength()) return -1;
  std::size_t at = text_.find(win32::WideView(text), static_cast<std::size_t>(std::max(start, 0)));
  return at == win32::WideString::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(WCHAR ch) const {
  std::size_t at = text_.rfind(ch);
  return at == win32::WideString::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(LPCWSTR set) const {
  win32::WideStringView chars = win32::WideView(set);
  if (chars.empty()) return -1;
  std::size_t at = text_.find_first_of(chars);
  return at == win32::WideString::npos ? -1 : static_cast<int>(at);
}

CString CString::Left(int count) const { return CString(text_.substr(0, ClampIndex(count))); }

CString CString::Right(int count) const {
  // Clamping keeps the subtraction from going below zero: for "hello", 2 starts at 5 - 2 = 3 and
  // gives "lo", and 9 gives the whole text.
  int take = ClampIndex(count);
  return CString(text_.substr(text_.size() - static_cast<std::size_t>(take)));
}

CString CString::Mid(int first) const { return CString(text_.substr(ClampIndex(first))); }

CString CString::Mid(int first, int count) const {
  std::size_t from = static_cast<std::size_t>(ClampIndex(first));
  // substr cuts a count that runs past the end, so "hello" with first 3 and count 10 gives "lo".
  return CString(text_.substr(from, static_cast<std::size_t>(std::max(count, 0))));
}

CString& CString::MakeUpper() {
  text_ = afx::ToUpperCase(text_);
  return *this;
}

CString& CString::MakeLower() {
  text_ = afx::ToLowerCase(text_);
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(text_.begin(), text_.end());
  return *this;
}

// The right end goes first, so TrimLeft has fewer characters to move down.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(WCHAR ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(LPCWSTR set) { return TrimRight(set).TrimLeft(set); }

CString& CString::TrimLeft() {
  text_.erase(0, SpanLength(text_, IsWhiteSpace));
  return *this;
}

CString& CString::TrimLeft(WCHAR ch) {
  text_.erase(0, SpanLength(text_, [ch](WCHAR c) { return c == ch; }));
  return *this;
}

CString& CString::TrimLeft(LPCWSTR set) {
  win32::WideStringView chars = win32::WideView(set);
  text_.erase(0, SpanLength(text_, [chars](WCHAR c) { return chars.find(c) != chars.npos; }));
  return *this;
}

CString& CString::TrimRight() {
  while (!text_.empty() && IsWhiteSpace(text_.back())) text_.pop_back();
  return *this;
}

CString& CString::TrimRight(WCHAR ch) {
  while (!text_.empty() && text_.back() == ch) text_.pop_back();
  return *this;
}

CString& CString::TrimRight(LPCWSTR set) {
  win32::WideStringView chars = win32::WideView(set);
  while (!text_.empty() && chars.find(text_.back()) != chars.npos) text_.pop_back();
  return *this;
}

int CString::Replace(WCHAR oldCh, WCHAR newCh) {
  int count = 0;
  for (WCHAR& c : text_) {
    if (c == oldCh) {
      c = newCh;
      ++count;
    }
  }
  return count;
}

int CString::Replace(LPCWSTR oldText, LPCWSTR newText) {
  // Copies first: either argument may point into this string.
  win32::WideString from(win32::WideView(oldText));
  win32::WideString to(win32::WideView(newText));
  // Empty search text would match at every position without moving pos, and the loop would never
  // end.
  if (from.empty()) return 0;
  win32::WideString result;
  int count = 0;
  std::size_t pos = 0;
  // The search runs over the old text, so inserted text is never matched again. Replacing "X" by
  // "YY" in "aXbX" finds 1 and 3, appends "aYY" and "bYY", and returns 2.
  for (std::size_t at; (at = text_.find(from, pos)) != win32::WideString::npos;
       pos = at + from.size()) {
    result.append(text_, pos, at - pos).append(to);
    ++count;
  }
  if (count == 0) return 0;
  // Adds what follows the last match.
  result.append(text_, pos);
  text_ = std::move(result);
  return count;
}

int CString::Remove(WCHAR ch) {
  std::size_t before = text_.size();
  // The number removed is the difference in size before and after.
  std::erase(text_, ch);
  return static_cast<int>(before - text_.size());
}

int CString::Insert(int index, WCHAR ch) {
  text_.insert(static_cast<std::size_t>(ClampIndex(index)), 1, ch);
  return GetLength();
}

int CString::Insert(int index, LPCWSTR text) {
  // Copied first, so text that points into this string is read before the insertion moves it.
  win32::WideString inserted(win32::WideView(text));
  text_.insert(static_cast<std::size_t>(ClampIndex(index)), inserted);
  return GetLength();
}

int CString::Delete(int index, int count) {
  // A count past the end stops at the end: "hello" with index 3 and count 9 leaves "hel" and
  // returns 3. A negative index deletes from the start with the full count.
  if (count > 0) text_.erase(static_cast<std::size_t>(ClampIndex(index)), static_cast<std::size_t>(count));
  return GetLength();
}

CString CString::SpanIncluding(LPCWSTR set) const {
  win32::WideStringView chars = win32::WideView(set);
  // Keeps the leading run only: "12a3" with the set "123" gives "12".
  return Left(static_cast<int>(SpanLength(text_, [chars](WCHAR c) { return chars.find(c) != chars.npos; })));
}

CString CString::SpanExcluding(LPCWSTR set) const {
  win32::WideStringView chars = win32::WideView(set);
  return Left(static_cast<int>(SpanLength(text_, [chars](WCHAR c) { return chars.find(c) == chars.npos; })));
}

void CString::Format(LPCWSTR format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::FormatV(LPCWSTR format, va_list args) {
  // Built aside, so an argument that points into this string still reads the old text.
  win32::WideString result;
  va_list copy;
  // On some platforms va_list is an array type, which decays to a pointer as a parameter, so &args
  // would have the wrong type. The local copy has the real type and needs its own va_end.
  va_copy(copy, args);
  afx::AppendPrintfV(result, format, &copy);
  va_end(copy);
  text_ = std::move(result);
}

void CString::AppendFormat(LPCWSTR format, ...) {
  va_list args;
  va_start(args, format);
  AppendFormatV(format, args);
  va_end(args);
}

void CString::AppendFormatV(LPCWSTR format, va_list args) {
  // Appending only after formatting keeps arguments that point into this string valid while they
  // are read.
  win32::WideString result;
  va_list copy;
  va_copy(copy, args);
  afx::AppendPrintfV(result, format, &copy);
  va_end(copy);
  text_.append(result);
}

void CString::FormatMessage(LPCWSTR format, ...) {
  va_list args;
  va_start(args, format);
  FormatMessageV(format, args);
  va_end(args);
}

void CString::FormatMessageV(LPCWSTR format, va_list args) {
  win32::WideString result;
  va_list copy;
  va_copy(copy, args);
  afx::AppendMessageFormatV(result, format, &copy);
  va_end(copy);
  // Replaced only once the result is complete, so the arguments may point into the old text, as in
  // FormatV.
  text_ = std::move(result);
}

std::string CString::ToUtf8() const { return win32::Utf16ToUtf8(text_); }

CString CString::FromUtf8(std::string_view utf8) { return CString(win32::Utf8ToUtf16(utf8)); }

CString operator+(const CString& a, const CString& b) {
  CString sum(a);
  sum += b;
  return sum;
}

CString operator+(const CString& a, LPCWSTR b) {
  CString sum(a);
  sum += b;
  return sum;
}

CString operator+(LPCWSTR a, const CString& b) {
  // The left operand is made a CString first, so the same += serves this order of operands.
  CString sum(a);
  sum += b;
  return sum;
}

CString operator+(const CString& a, WCHAR b) {
  CString sum(a);
  sum += b;
  return sum;
}

CString operator+(WCHAR a, const CString& b) {
  CString sum(a);
  sum += b;
  return sum;
}

// Narrow streams receive the text as UTF-8.
std::ostream& operator<<(std::ostream& out, const CString& text) { return out << text.ToUtf8(); }
