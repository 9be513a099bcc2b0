/*
 * Expands a format by alternating between literal runs and directives. AppendPrintfV finds each
 * '%', has ParsePrintfDirective turn the following characters into a PrintfDirective, fills in any
 * "*" values, and takes the argument whose type ArgumentKindOf names. AppendPrintfConversion then
 * renders it through the helper for its conversion letter. Except for floating point and "%%", the
 * helpers build an unpadded body and leave the width to AppendPadded. The argument list is passed
 * by pointer throughout, so each read moves the one shared position.
 */
#include "platform/afx/PrintfFormat.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/extras/TextEdges.h"

namespace afx {
namespace {

constexpr win32::WideStringView kNullText = _T("(null)");

bool IsDigit(WCHAR c) { return c >= _T('0') && c <= _T('9'); }

// Reads a decimal count at text[pos], saturating at INT_MAX so a silly width cannot overflow.
int ReadCount(win32::WideStringView text, std::size_t& pos) {
  long long value = 0;
  while (pos < text.size() && IsDigit(text[pos])) {
    value = value * 10 + (text[pos] - _T('0'));
    // Clamping at each step keeps the next multiplication within long long, while the loop still
    // consumes the remaining digits. "99999999999" therefore reads as 2147483647 with pos after
    // its last digit.
    if (value > INT_MAX) value = INT_MAX;
    ++pos;
  }
  return static_cast<int>(value);
}

// Flags may come in any order and may repeat. This runs before the width is read, so in "08" the 0
// becomes the zeroPad flag and only the 8 is left as the width.
void ParseFlags(win32::WideStringView text, std::size_t& pos, PrintfDirective& directive) {
  for (; pos < text.size(); ++pos) {
    switch (text[pos]) {
      case _T('-'): directive.leftAlign = true; break;
      case _T('+'): directive.plusSign = true; break;
      case _T(' '): directive.spaceSign = true; break;
      case _T('0'): directive.zeroPad = true; break;
      case _T('#'): directive.alternate = true; break;
      default: return;
    }
  }
}

void ParseLength(win32::WideStringView text, std::size_t& pos, PrintfDirective& directive) {
  if (pos >= text.size()) return;
  if (text[pos] == _T('h')) {
    directive.length = PrintfDirective::Length::kShort;
    // "ll" has to be tested before the single "l", or the second l would be taken for the
    // conversion letter and the directive would be rejected.
    ++pos;
  } else if (text[pos] == _T('l') && pos + 1 < text.size() && text[pos + 1] == _T('l')) {
    directive.length = PrintfDirective::Length::kLongLong;
    pos += 2;
  } else if (text[pos] == _T('l') || text[pos] == _T('w')) {
    directive.length = PrintfDirective::Length::kLong;
    ++pos;
  }
}

// A letter added here also needs a case in ArgumentKindOf and AppendPrintfConversion, since both
// treat whatever they don't recognise as an integer. "%n" is not accepted, so no directive writes
// through an argument.
bool IsKnownConversion(WCHAR c) {
  return win32::WideStringView(_T("diuxXocCsSpeEfFgG%")).find(c) != win32::WideStringView::npos;
}

bool IsFloatConversion(WCHAR c) {
  return win32::WideStringView(_T("eEfFgG")).find(c) != win32::WideStringView::npos;
}

bool IsSignedConversion(WCHAR c) { return c == _T('d') || c == _T('i'); }

// Whether %s/%c under this directive reads narrow (char) rather than wide text: "h" makes
// any of them narrow, "l" makes any of them wide, and without either the capital letter is the
// narrow one.
bool ReadsNarrow(const PrintfDirective& directive) {
  if (directive.length == PrintfDirective::Length::kShort) return true;
  if (directive.length == PrintfDirective::Length::kLong) return false;
  return directive.conversion == _T('S') || directive.conversion == _T('C');
}

// Pads body to the directive's width; zero padding goes between prefix and body.
void AppendPadded(win32::WideString& out, const PrintfDirective& directive, win32::WideStringView prefix,
                  win32::WideStringView body, bool zeroPadAllowed) {
  std::size_t used = prefix.size() + body.size();
  // The comparison comes first because the subtraction is unsigned and would wrap when the text is
  // already wider than the field. For width 6, prefix "-" and body "42", padding is 3: left
  // alignment gives "-42   ", zero padding "-00042" and the default "   -42". Left alignment wins
  // over the zero flag.
  std::size_t padding = static_cast<std::size_t>(directive.width) > used ? directive.width - used : 0;
  if (directive.leftAlign) {
    out.append(prefix).append(body).append(padding, _T(' '));
  } else if (directive.zeroPad && zeroPadAllowed) {
    out.append(prefix).append(padding, _T('0')).append(body);
  } else {
    out.append(padding, _T(' ')).append(prefix).append(body);
  }
}

// Digits come out lowest first, so each goes in at the front: 255 in base 16 yields f, then f
// again. The do loop runs at least once, which makes 0 print as "0" and not as an empty text.
win32::WideString DigitsOf(unsigned long long value, unsigned base, bool upper) {
  const WCHAR* digits = upper ? _T("0123456789ABCDEF") : _T("0123456789abcdef");
  win32::WideString text;
  do {
    text.insert(text.begin(), digits[value % base]);
    value /= base;
  } while (value != 0);
  return text;
}

// The value of the argument as the conversion reads it: "h" narrows to 16 bits, no length
// (or "l") to 32 bits, "ll" keeps 64.
unsigned long long IntegerBits(const PrintfDirective& directive, long long raw, bool& negative) {
  negative = false;
  bool isSigned = IsSignedConversion(directive.conversion);
  long long value = raw;
  switch (directive.length) {
    case PrintfDirective::Length::kShort:
      // The cast decides both sign and range: 65535 under "%hd" becomes -1, while under "%hu" it
      // stays 65535.
      if (isSigned) value = static_cast<short>(raw);
      else value = static_cast<unsigned short>(raw);
      break;
    case PrintfDirective::Length::kDefault:
    case PrintfDirective::Length::kLong:
      if (isSigned) value = static_cast<int>(raw);
      else value = static_cast<unsigned int>(raw);
      break;
    case PrintfDirective::Length::kLongLong:
      break;
  }
  if (isSigned && value < 0) {
    negative = true;
    // Negating in unsigned arithmetic is defined even for the lowest long long, whose magnitude
    // does not fit the signed type.
    return 0ULL - static_cast<unsigned long long>(value);
  }
  return static_cast<unsigned long long>(value);
}

void AppendInteger(win32::WideString& out, const PrintfDirective& directive, long long raw) {
  bool negative = false;
  unsigned long long magnitude = IntegerBits(directive, raw, negative);
  WCHAR conversion = directive.conversion;
  unsigned base = conversion == _T('o') ? 8 : (conversion == _T('x') || conversion == _T('X')) ? 16 : 10;

  win32::WideString digits;
  // An explicit precision of 0 prints the value 0 as no digits at all, as in C.
  if (!(directive.precision == 0 && magnitude == 0)) digits = DigitsOf(magnitude, base, conversion == _T('X'));
  if (directive.precision > 0 && digits.size() < static_cast<std::size_t>(directive.precision)) {
    // Precision is a minimum digit count, apart from the width: 42 under "%.5d" becomes "00042",
    // and a minus sign is not counted.
    digits.insert(0, directive.precision - digits.size(), _T('0'));
  }

  win32::WideString prefix;
  if (IsSignedConversion(conversion)) {
    if (negative) prefix = _T("-");
    else if (directive.plusSign) prefix = _T("+");
    else if (directive.spaceSign) prefix = _T(" ");
  } else if (directive.alternate && base == 16 && magnitude != 0) {
    prefix = conversion == _T('X') ? _T("0X") : _T("0x");
  } else if (directive.alternate && base == 8 && (digits.empty() || digits.front() != _T('0'))) {
    digits.insert(digits.begin(), _T('0'));
  }
  // An explicit precision switches zero padding off, so 5 under "%08.3d" gives five spaces and
  // "005".
  AppendPadded(out, directive, prefix, digits, directive.precision < 0);
}

void AppendPointer(win32::WideString& out, const PrintfDirective& directive, const void* pointer) {
  win32::WideString digits = DigitsOf(reinterpret_cast<std::uintptr_t>(pointer), 16, true);
  // Addresses are filled to two digits per byte, 16 digits where pointers have 8 bytes. The
  // subtraction cannot wrap, as a pointer never needs more digits than that.
  digits.insert(0, sizeof(void*) * 2 - digits.size(), _T('0'));
  AppendPadded(out, directive, {}, digits, false);
}

void AppendCharacter(win32::WideString& out, const PrintfDirective& directive, long long raw) {
  win32::WideString body;
  if (ReadsNarrow(directive)) {
    char narrow = static_cast<char>(raw);
    body = win32::Utf8ToUtf16(std::string_view(&narrow, 1));
  } else {
    body.push_back(static_cast<WCHAR>(raw));
  }
  AppendPadded(out, directive, {}, body, true);
}

void AppendText(win32::WideString& out, const PrintfDirective& directive, const void* pointer) {
  // The precision is an upper limit for texts, counted in bytes for narrow and in WCHARs for wide
  // ones. It also cuts the null text: "%.3s" then prints "(nu".
  std::size_t limit = directive.precision >= 0 ? static_cast<std::size_t>(directive.precision) : SIZE_MAX;
  win32::WideString body;
  if (pointer == nullptr) {
    body = kNullText.substr(0, limit);
  } else if (ReadsNarrow(directive)) {
    // The precision bounds the bytes read, so an unterminated buffer is never overrun.
    const char* narrow = static_cast<const char*>(pointer);
    std::size_t length = 0;
    while (length < limit && narrow[length] != 0) ++length;
    body = win32::Utf8ToUtf16(std::string_view(narrow, length));
  } else {
    auto wide = static_cast<LPCWSTR>(pointer);
    body.assign(wide, win32::WideLengthBounded(wide, limit));
  }
  AppendPadded(out, directive, {}, body, true);
}

// Floating point goes through the C library; the directive is rebuilt in narrow form.
void AppendFloat(win32::WideString& out, const PrintfDirective& directive, double value) {
  std::string format = "%";
  if (directive.leftAlign) format += '-';
  if (directive.plusSign) format += '+';
  if (directive.spaceSign) format += ' ';
  if (directive.zeroPad) format += '0';
  if (directive.alternate) format += '#';
  // A width of 0 means none was given; writing it out would add a "0" that the C library reads as
  // the zero flag. A "*" width has already been replaced by its number here.
  if (directive.width > 0) format += std::to_string(directive.width);
  if (directive.precision >= 0) format += '.' + std::to_string(directive.precision);
  format += static_cast<char>(directive.conversion);

  // The first call only measures. The second needs one more byte for the terminator, which the
  // resize then drops.
  int needed = std::snprintf(nullptr, 0, format.c_str(), value);
  if (needed <= 0) return;
  std::string narrow(static_cast<std::size_t>(needed) + 1, '\0');
  std::snprintf(narrow.data(), narrow.size(), format.c_str(), value);
  narrow.resize(static_cast<std::size_t>(needed));
  out.append(narrow.begin(), narrow.end());
}

}  // namespace

bool ParsePrintfDirective(win32::WideStringView text, std::size_t& pos, PrintfDirective& directive) {
  // Parsing works on a local position and directive, and both are handed back only at the end, so
  // a failure leaves the caller's values untouched.
  std::size_t at = pos;
  PrintfDirective parsed;
  ParseFlags(text, at, parsed);
  if (at < text.size() && text[at] == _T('*')) {
    parsed.widthFromArgument = true;
    ++at;
  } else {
    parsed.width = ReadCount(text, at);
  }
  if (at < text.size() && text[at] == _T('.')) {
    ++at;
    if (at < text.size() && text[at] == _T('*')) {
      parsed.precisionFromArgument = true;
      ++at;
    } else {
      // A dot without digits reads as 0, not as "none given", so "%.f" asks for no decimals.
      parsed.precision = ReadCount(text, at);
    }
  }
  ParseLength(text, at, parsed);
  if (at >= text.size() || !IsKnownConversion(text[at])) return false;
  parsed.conversion = text[at];
  directive = parsed;
  pos = at + 1;
  return true;
}

// The kind must match the type the caller really passed, because va_arg cannot check it.
// Characters count as int since variadic calls promote them.
PrintfArgKind ArgumentKindOf(const PrintfDirective& directive) {
  switch (directive.conversion) {
    case _T('%'): return PrintfArgKind::kNone;
    case _T('s'):
    case _T('S'): return ReadsNarrow(directive) ? PrintfArgKind::kNarrowString : PrintfArgKind::kWideString;
    case _T('p'): return PrintfArgKind::kPointer;
    case _T('c'):
    case _T('C'): return PrintfArgKind::kInt;
    default: break;
  }
  if (IsFloatConversion(directive.conversion)) return PrintfArgKind::kDouble;
  return directive.length == PrintfDirective::Length::kLongLong ? PrintfArgKind::kLongLong : PrintfArgKind::kInt;
}

PrintfArgument ReadPrintfArgument(PrintfArgKind kind, va_list* args) {
  PrintfArgument arg;
  switch (kind) {
    case PrintfArgKind::kNone: break;
    // Unsigned values pass through int too: 4000000000 arrives as -294967296, and the cast in
    // IntegerBits restores it.
    case PrintfArgKind::kInt: arg.integer = va_arg(*args, int); break;
    case PrintfArgKind::kLongLong: arg.integer = va_arg(*args, long long); break;
    case PrintfArgKind::kDouble: arg.real = va_arg(*args, double); break;
    case PrintfArgKind::kWideString: arg.pointer = va_arg(*args, const WCHAR*); break;
    case PrintfArgKind::kNarrowString: arg.pointer = va_arg(*args, const char*); break;
    case PrintfArgKind::kPointer: arg.pointer = va_arg(*args, const void*); break;
  }
  return arg;
}

void AppendPrintfConversion(win32::WideString& out, const PrintfDirective& directive, const PrintfArgument& arg) {
  switch (directive.conversion) {
    // A percent sign takes no argument and ignores width and flags.
    case _T('%'): out.push_back(_T('%')); return;
    case _T('s'):
    case _T('S'): AppendText(out, directive, arg.pointer); return;
    case _T('c'):
    case _T('C'): AppendCharacter(out, directive, arg.integer); return;
    case _T('p'): AppendPointer(out, directive, arg.pointer); return;
    default: break;
  }
  if (IsFloatConversion(directive.conversion)) {
    AppendFloat(out, directive, arg.real);
  } else {
    AppendInteger(out, directive, arg.integer);
  }
}

void AppendPrintfV(win32::WideString& out, LPCWSTR format, va_list* args) {
  win32::WideStringView text(format != nullptr ? format : _T(""));
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t percent = text.find(_T('%'), pos);
    // Without a further '%', percent is npos and the huge count is clipped by substr, so the whole
    // tail is copied before the return.
    out.append(text.substr(pos, percent - pos));
    if (percent == win32::WideStringView::npos) return;

    std::size_t after = percent + 1;
    PrintfDirective directive;
    if (!ParsePrintfDirective(text, after, directive)) {
      // Only the '%' is written and scanning resumes right behind it, so "%y" comes out unchanged
      // as ordinary text. No argument is consumed, because the "*" values are read only after a
      // successful parse.
      out.push_back(_T('%'));
      pos = percent + 1;
      continue;
    }
    // The order of reads follows the C rule: width, then precision, then the value. Changing it
    // would shift every later argument.
    if (directive.widthFromArgument) {
      int width = va_arg(*args, int);
      if (width < 0) {
        directive.leftAlign = true;
        // A negative width means left alignment. INT_MIN has no positive int counterpart, so it
        // becomes INT_MAX.
        width = width == INT_MIN ? INT_MAX : -width;
      }
      directive.width = width;
    }
    if (directive.precisionFromArgument) {
      int precision = va_arg(*args, int);
      // A negative precision counts as none given.
      directive.precision = precision < 0 ? -1 : precision;
    }
    AppendPrintfConversion(out, directive, ReadPrintfArgument(ArgumentKindOf(directive), args));
    pos = after;
  }
}

}  // namespace afx
