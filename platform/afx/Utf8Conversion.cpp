/*
 * Decodes one encoding into code points and encodes them into the other, in a single forward pass
 * without shared state. For UTF-8 input, ClassifyLead sets the expected length and second-byte
 * range before the following bytes are gathered; for UTF-16, surrogate pairs are joined first. The
 * append helpers do not check their code point, so the two public functions must filter out bad
 * values beforehand.
 */
#include "platform/afx/Utf8Conversion.h"

#include <cstdint>

namespace afx {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf16(std::u16string& out, char32_t codePoint) {
  if (codePoint < 0x10000) {
    out.push_back(static_cast<char16_t>(codePoint));
    return;
  }
  // Above U+FFFF the remaining 20 bits are split into two halves of ten: U+1F600 leaves 0xF600,
  // which gives 0xD83D and 0xDE00.
  codePoint -= 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out.push_back(static_cast<char>(codePoint));
  } else if (codePoint < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else if (codePoint < 0x10000) {
    // Four, six and six bits go into the three bytes: U+20AC becomes E2 82 AC.
    out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
  }
}

// The lead byte's sequence length (0 when it cannot start one) and the bounds of the second
// byte, which exclude overlong forms, surrogates and values above U+10FFFF.
struct LeadByte {
  int length;
  std::uint8_t secondLow;
  std::uint8_t secondHigh;
};

LeadByte ClassifyLead(std::uint8_t byte) {
  if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
  // E0 and ED have narrower second-byte ranges; ED must be tested before the E1 to EF range that
  // contains it.
  if (byte == 0xE0) return {3, 0xA0, 0xBF};
  if (byte == 0xED) return {3, 0x80, 0x9F};
  if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
  if (byte == 0xF0) return {4, 0x90, 0xBF};
  if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
  if (byte == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  // No sequence yields more UTF-16 units than it has bytes, so this reservation is enough.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    auto byte = static_cast<std::uint8_t>(utf8[i]);
    if (byte < 0x80) {
      out.push_back(byte);
      ++i;
      continue;
    }
    LeadByte lead = ClassifyLead(byte);
    if (lead.length == 0) {
      out.push_back(static_cast<char16_t>(kReplacement));
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4.
    char32_t codePoint = byte & (0x7F >> lead.length);
    std::size_t taken = 1;
    bool complete = true;
    for (; static_cast<int>(taken) < lead.length; ++taken) {
      if (i + taken >= utf8.size()) {
        complete = false;
        break;
      }
      auto next = static_cast<std::uint8_t>(utf8[i + taken]);
      std::uint8_t low = taken == 1 ? lead.secondLow : 0x80;
      std::uint8_t high = taken == 1 ? lead.secondHigh : 0xBF;
      if (next < low || next > high) {
        complete = false;
        break;
      }
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    AppendUtf16(out, complete ? codePoint : kReplacement);
    // `taken` leaves out the byte that broke the sequence, so that byte is examined afresh: E2 82
    // 41 gives one U+FFFD and then "A".
    i += taken;
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t unit = utf16[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
      // The low surrogate was used up with the high one, so it is skipped here in addition to the
      // loop's own step.
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace afx
