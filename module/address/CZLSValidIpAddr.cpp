/*
 * Judges whether a text has the form of an IPv6 address by a chain of textual tests, the first
 * failure ending it with STAT_BAD_SYNTAX. The length test comes first because the later ones index
 * the first and last characters. An embedded dotted tail is handed to the inherited IPv4 check
 * through a temporary object; the remaining tests look only at characters and separators.
 */
#include "module/address/CZLSValidIpAddr.h"

#include <array>
#include <string_view>

#include "platform/extras/TextEdges.h"

namespace {

constexpr int kShortestText = 3;
constexpr int kLongestText = 49;
constexpr int kLongestGroup = 4;
constexpr win32::WideStringView kAllowedCharacters = _T("0123456789ABCDEFabcdef.:");
constexpr win32::WideStringView kHexDigits = _T("0123456789ABCDEFabcdef");
constexpr std::array<LPCWSTR, 4> kForbiddenSubstrings = {_T(".."), _T(":::"), _T(":."), _T(".:")};
// The text with every hexadecimal digit removed must be one of these.
constexpr std::array<win32::WideStringView, 11> kAdmittedShapes = {
    _T(":::::::"), _T("::::::"), _T(":::::"), _T("::::"), _T(":::"), _T("::"),
    _T("::..."), _T(":::..."), _T("::::..."), _T(":::::..."), _T("::::::..."),
};

bool HoldsOnly(win32::WideStringView text, win32::WideStringView allowed) {
  return text.find_first_not_of(allowed) == win32::WideStringView::npos;
}

bool ContainsForbiddenSubstring(const CString& text) {
  for (LPCWSTR forbidden : kForbiddenSubstrings) {
    if (text.Find(forbidden) >= 0) return true;
  }
  return false;
}

// A dotted tail (after the last ":", or the whole text without ":") must be a multicast-class
// IPv4 address.
bool DottedTailIsValid(const CString& text) {
  if (text.Find(_T('.')) < 0) return true;
  CZLSValidIpAddr tail(text.Mid(text.ReverseFind(_T(':')) + 1));
  return tail.validate_ip4(true) == CZLSBaseTCPAddress::STAT_VALID;
}

int CountDoubleColons(const CString& text) {
  int count = 0;
  // The search resumes past both colons of a match, so pairs never overlap; "1::2::3" counts 2.
  for (int at = text.Find(_T("::")); at >= 0; at = text.Find(_T("::"), at + 2)) ++count;
  return count;
}

bool HasAdmittedShape(const CString& text) {
  win32::WideString shape;
  for (WCHAR ch : text.View()) {
    if (kHexDigits.find(ch) == win32::WideStringView::npos) shape.push_back(ch);
  }
  for (win32::WideStringView admitted : kAdmittedShapes) {
    if (shape == admitted) return true;
  }
  return false;
}

bool GroupsAreShortEnough(const CString& text) {
  int group = 0;
  for (WCHAR ch : text.View()) {
    // Each separator restarts the count, so "12345::1" fails at its fifth digit.
    group = (ch == _T(':') || ch == _T('.')) ? 0 : group + 1;
    if (group > kLongestGroup) return false;
  }
  return true;
}

}  // namespace

CZLSValidIpAddr::CZLSValidIpAddr(const CString& text) : CZLSBaseTCPIPAddress(text) {}

CZLSValidIpAddr::CZLSValidIpAddr(std::uint32_t value) : CZLSBaseTCPIPAddress(value) {}

CZLSValidIpAddr::~CZLSValidIpAddr() = default;

CZLSValidIpAddr& CZLSValidIpAddr::operator=(const CString& text) {
  CZLSBaseTCPIPAddress::operator=(text);
  return *this;
}

CZLSBaseTCPAddress::STAT CZLSValidIpAddr::validate_ip6() const {
  const int length = GetLength();
  if (length < kShortestText || length > kLongestText) return STAT_BAD_SYNTAX;
  if (!HoldsOnly(View(), kAllowedCharacters)) return STAT_BAD_SYNTAX;
  // A leading ":" is not refused here, which lets "::1" pass; at three characters it also just
  // meets the length minimum.
  if (GetAt(0) == kSeparator || GetAt(length - 1) == kSeparator) return STAT_BAD_SYNTAX;
  if (GetAt(length - 1) == _T(':')) return STAT_BAD_SYNTAX;
  if (ContainsForbiddenSubstring(*this)) return STAT_BAD_SYNTAX;
  if (!DottedTailIsValid(*this)) return STAT_BAD_SYNTAX;
  if (CountDoubleColons(*this) > 1) return STAT_BAD_SYNTAX;
  if (!HasAdmittedShape(*this)) return STAT_BAD_SYNTAX;
  if (!GroupsAreShortEnough(*this)) return STAT_BAD_SYNTAX;
  return STAT_VALID;
}
