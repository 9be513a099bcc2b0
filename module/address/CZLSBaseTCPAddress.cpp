/*
 * Treats a string as a dotted IPv4 address and converts it to and from a 32-bit number, first part
 * in the highest byte. The text is the only state, and assigning it checks nothing. Callers use
 * validate to learn whether the number from as_uint32 means anything.
 */
#include "module/address/CZLSBaseTCPAddress.h"

#include "module/address/DecimalRun.h"
#include "platform/extras/TextEdges.h"

namespace {

constexpr int kParts = 4;
constexpr std::uint64_t kLargestPart = 255;

bool HoldsOnly(const CString& text, win32::WideStringView allowed) {
  for (WCHAR ch : text.View()) {
    if (allowed.find(ch) == win32::WideStringView::npos) return false;
  }
  return true;
}

}  // namespace

CZLSBaseTCPAddress::CZLSBaseTCPAddress(const CString& text) : CString(text) {}

CZLSBaseTCPAddress::CZLSBaseTCPAddress(std::uint32_t value) { set_from_uint32(value); }

CZLSBaseTCPAddress::~CZLSBaseTCPAddress() = default;

CZLSBaseTCPAddress& CZLSBaseTCPAddress::operator=(const CString& text) {
  CString::operator=(text);
  return *this;
}

CZLSBaseTCPAddress::STAT CZLSBaseTCPAddress::validate() const {
  const int length = GetLength();
  if (length == 0) return STAT_BAD_SYNTAX;
  if (!HoldsOnly(*this, _T("0123456789."))) return STAT_BAD_SYNTAX;
  if (GetAt(0) == kSeparator || GetAt(length - 1) == kSeparator) return STAT_BAD_SYNTAX;
  if (Find(_T("..")) >= 0) return STAT_BAD_SYNTAX;

  // From here every part is a non-empty digit run followed by "." or the end of the text.
  int position = 0;
  for (int part = 0; part < kParts; ++part) {
    DecimalRun run = DecimalRun::At(*this, position);
    if (run.value > kLargestPart) return STAT_OUT_OF_RANGE;
    position += run.length + 1;
    bool restEmpty = position >= length;
    if (part == kParts - 1 && !restEmpty) return STAT_TOO_MANY_PARTS;
    if (part < kParts - 1 && restEmpty) return STAT_TOO_FEW_PARTS;
  }
  return STAT_VALID;
}

std::uint32_t CZLSBaseTCPAddress::as_uint32() const {
  std::uint32_t value = 0;
  int position = 0;
  for (int part = 0; part < kParts; ++part) {
    int separator = Find(kSeparator, position);
    if (separator < 0 && part < kParts - 1) return 0;
    // The last part runs to the end of the text, but only its leading digits count.
    value |= DecimalRun::At(*this, position).lowByte;
    if (part < kParts - 1) {
      // Each of the first three parts is moved up before the next is added: 10, 0, 0, 1 becomes
      // 0x0A000001.
      value <<= 8;
      position = separator + 1;
    }
  }
  return value;
}

// Takes the highest byte first, the reverse of as_uint32: 0x7F000001 prints the parts 127, 0, 0
// and 1.
void CZLSBaseTCPAddress::set_from_uint32(std::uint32_t value) {
  Format(_T("%u%c%u%c%u%c%u"), (value >> 24) & 0xFFu, kSeparator, (value >> 16) & 0xFFu, kSeparator,
         (value >> 8) & 0xFFu, kSeparator, value & 0xFFu);
}
