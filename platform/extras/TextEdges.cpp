/*
 * Converts between UTF-8 and UTF-16 and measures and copies wide C strings into bounded buffers.
 * Both conversions run one code point at a time: a decoder advances the position and reports
 * whether the input was well-formed, and an encoder appends the result. The lenient functions keep
 * the replacement characters, while the strict ones discard the whole result if any were needed.
 */
#include "platform/extras/TextEdges.h"

namespace win32 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// One code point decoded from a text, and whether the text was well-formed there.
struct Decoded {
  char32_t codePoint;
  bool wellFormed;
};

bool IsContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
  return byte >= low && byte <= high;
}

// Decodes the code point at `pos` and advances past it; an ill-formed sequence is consumed as
// its maximal subpart (the lead byte and the continuation bytes that fit it).
Decoded NextFromUtf8(std::string_view text, std::size_t& pos) {
  // Bytes are compared as unsigned, since a plain char from 0x80 up may be negative.
  auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  unsigned char lead = byte(pos++);
  if (lead < 0x80) return {lead, true};

  int continuations = 0;
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
  char32_t value = 0;
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    continuations = 1;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuations = 2;
    value = lead & 0x0F;
    // A smaller second byte would encode a value below U+0800, which has a shorter form; 0xF0
    // below has the same limit for U+10000.
    if (lead == 0xE0) secondLow = 0xA0;
    if (lead == 0xED) secondHigh = 0x9F;  // no surrogates in UTF-8
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuations = 3;
    value = lead & 0x07;
    if (lead == 0xF0) secondLow = 0x90;
    if (lead == 0xF4) secondHigh = 0x8F;  // nothing above U+10FFFF
  } else {
    return {kReplacement, false};
  }
  for (int i = 0; i < continuations; ++i) {
    bool fits = pos < text.size() && (i == 0 ? IsContinuation(byte(pos), secondLow, secondHigh)
                                             : IsContinuation(byte(pos)));
    // The byte that does not fit is left for the next call: E2 82 41 gives one U+FFFD and then
    // "A".
    if (!fits) return {kReplacement, false};
    // Each continuation adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    value = (value << 6) | (byte(pos++) & 0x3F);
  }
  return {value, true};
}

Decoded NextFromUtf16(WideStringView text, std::size_t& pos) {
  const char32_t unit = text[pos++];
  if (unit < 0xD800 || unit > 0xDFFF) return {unit, true};
  // A high surrogate without its low one consumes only itself, so the unit after it is still
  // decoded.
  if (unit <= 0xDBFF && pos < text.size() && text[pos] >= 0xDC00 && text[pos] <= 0xDFFF) {
    const char32_t low = text[pos++];
    // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
    return {0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), true};
  }
  return {kReplacement, false};
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void AppendUtf16(WideString& out, char32_t cp) {
  if (cp < 0x10000) {
    out += static_cast<WCHAR>(cp);
  } else {
    // Twenty bits remain after the subtraction, ten for each surrogate.
    cp -= 0x10000;
    out += static_cast<WCHAR>(0xD800 + (cp >> 10));
    out += static_cast<WCHAR>(0xDC00 + (cp & 0x3FF));
  }
}

// Converts the whole text; `wellFormed` tells whether any replacement was needed.
std::string ToUtf8(WideStringView text, bool& wellFormed) {
  std::string out;
  // Only a starting size: one unit can need three bytes.
  out.reserve(text.size());
  wellFormed = true;
  for (std::size_t pos = 0; pos < text.size();) {
    Decoded next = NextFromUtf16(text, pos);
    // Once false it stays false. A U+FFFD already in the input is well-formed, so the strict
    // functions accept it.
    wellFormed = wellFormed && next.wellFormed;
    AppendUtf8(out, next.codePoint);
  }
  return out;
}

WideString ToUtf16(std::string_view text, bool& wellFormed) {
  WideString out;
  // Enough for the whole result, as no sequence yields more units than it has bytes.
  out.reserve(text.size());
  wellFormed = true;
  for (std::size_t pos = 0; pos < text.size();) {
    Decoded next = NextFromUtf8(text, pos);
    wellFormed = wellFormed && next.wellFormed;
    AppendUtf16(out, next.codePoint);
  }
  return out;
}

}  // namespace

SIZE_T WideLength(LPCWSTR text) {
  if (text == nullptr) return 0;
  SIZE_T length = 0;
  while (text[length] != 0) ++length;
  return length;
}

SIZE_T WideLengthBounded(LPCWSTR text, SIZE_T maxChars) {
  if (text == nullptr) return 0;
  // The bound is tested before the read, so text without a terminator is never read past maxChars.
  SIZE_T length = 0;
  while (length < maxChars && text[length] != 0) ++length;
  return length;
}

bool WideCopy(LPWSTR dest, SIZE_T destChars, WideStringView src) {
  // Nothing can be written here, not even a terminator, so only an empty source counts as copied.
  if (dest == nullptr || destChars == 0) return src.empty();
  // Strictly less, to leave room for the terminator: "abc" fits in 4 characters, but in 3 it
  // becomes "ab" and the answer is false.
  const bool fits = src.size() < destChars;
  const SIZE_T length = fits ? src.size() : destChars - 1;
  src.copy(dest, length);
  dest[length] = 0;
  return fits;
}

bool WideCopy(LPWSTR dest, SIZE_T destChars, LPCWSTR src) {
  // A null source counts as empty here and in the bounded length below.
  if (dest == nullptr || destChars == 0) return WideLength(src) == 0;
  // Reads no further into src than dest can take: one more character tells it did not fit.
  return WideCopy(dest, destChars, WideStringView(src, WideLengthBounded(src, destChars)));
}

std::string Utf16ToUtf8(WideStringView utf16) {
  bool wellFormed = true;
  return ToUtf8(utf16, wellFormed);
}

std::optional<std::string> Utf16ToUtf8Strict(WideStringView utf16) {
  bool wellFormed = true;
  std::string out = ToUtf8(utf16, wellFormed);
  if (!wellFormed) return std::nullopt;
  return out;
}

WideString Utf8ToUtf16(std::string_view utf8) {
  bool wellFormed = true;
  return ToUtf16(utf8, wellFormed);
}

std::optional<WideString> Utf8ToUtf16Strict(std::string_view utf8) {
  bool wellFormed = true;
  WideString out = ToUtf16(utf8, wellFormed);
  if (!wellFormed) return std::nullopt;
  return out;
}

}  // namespace win32
