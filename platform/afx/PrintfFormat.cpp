#include "platform/afx/PrintfFormat.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/extras/TextEdges.h"

namespace afx {
namespace {

constexpr std::u16string_view kNullText = u"(null)";

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Reads a decimal count at text[pos], saturating at INT_MAX so a silly width cannot overflow.
int ReadCount(std::u16string_view text, std::size_t& pos) {
  long long value = 0;
  while (pos < text.size() && IsDigit(text[pos])) {
    value = value * 10 + (text[pos] - u'0');
    if (value > INT_MAX) value = INT_MAX;
    ++pos;
  }
  return static_cast<int>(value);
}

void ParseFlags(std::u16string_view text, std::size_t& pos, PrintfDirective& directive) {
  for (; pos < text.size(); ++pos) {
    switch (text[pos]) {
      case u'-': directive.leftAlign = true; break;
      case u'+': directive.plusSign = true; break;
      case u' ': directive.spaceSign = true; break;
      case u'0': directive.zeroPad = true; break;
      case u'#': directive.alternate = true; break;
      default: return;
    }
  }
}

void ParseLength(std::u16string_view text, std::size_t& pos, PrintfDirective& directive) {
  if (pos >= text.size()) return;
  if (text[pos] == u'h') {
    directive.length = PrintfDirective::Length::kShort;
    ++pos;
  } else if (text[pos] == u'l' && pos + 1 < text.size() && text[pos + 1] == u'l') {
    directive.length = PrintfDirective::Length::kLongLong;
    pos += 2;
  } else if (text[pos] == u'l' || text[pos] == u'w') {
    directive.length = PrintfDirective::Length::kLong;
    ++pos;
  }
}

bool IsKnownConversion(char16_t c) {
  return std::u16string_view(u"diuxXocCsSpeEfFgG%").find(c) != std::u16string_view::npos;
}

bool IsFloatConversion(char16_t c) {
  return std::u16string_view(u"eEfFgG").find(c) != std::u16string_view::npos;
}

bool IsSignedConversion(char16_t c) { return c == u'd' || c == u'i'; }

// Whether %s/%c under this directive reads narrow (char) rather than wide text: "h" makes
// any of them narrow, "l" makes any of them wide, and without either the capital letter is the
// narrow one.
bool ReadsNarrow(const PrintfDirective& directive) {
  if (directive.length == PrintfDirective::Length::kShort) return true;
  if (directive.length == PrintfDirective::Length::kLong) return false;
  return directive.conversion == u'S' || directive.conversion == u'C';
}

// Pads body to the directive's width; zero padding goes between prefix and body.
void AppendPadded(std::u16string& out, const PrintfDirective& directive, std::u16string_view prefix,
                  std::u16string_view body, bool zeroPadAllowed) {
  std::size_t used = prefix.size() + body.size();
  std::size_t padding = static_cast<std::size_t>(directive.width) > used ? directive.width - used : 0;
  if (directive.leftAlign) {
    out.append(prefix).append(body).append(padding, u' ');
  } else if (directive.zeroPad && zeroPadAllowed) {
    out.append(prefix).append(padding, u'0').append(body);
  } else {
    out.append(padding, u' ').append(prefix).append(body);
  }
}

std::u16string DigitsOf(unsigned long long value, unsigned base, bool upper) {
  const char16_t* digits = upper ? u"0123456789ABCDEF" : u"0123456789abcdef";
  std::u16string text;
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
    return 0ULL - static_cast<unsigned long long>(value);
  }
  return static_cast<unsigned long long>(value);
}

void AppendInteger(std::u16string& out, const PrintfDirective& directive, long long raw) {
  bool negative = false;
  unsigned long long magnitude = IntegerBits(directive, raw, negative);
  char16_t conversion = directive.conversion;
  unsigned base = conversion == u'o' ? 8 : (conversion == u'x' || conversion == u'X') ? 16 : 10;

  std::u16string digits;
  if (!(directive.precision == 0 && magnitude == 0)) digits = DigitsOf(magnitude, base, conversion == u'X');
  if (directive.precision > 0 && digits.size() < static_cast<std::size_t>(directive.precision)) {
    digits.insert(0, directive.precision - digits.size(), u'0');
  }

  std::u16string prefix;
  if (IsSignedConversion(conversion)) {
    if (negative) prefix = u"-";
    else if (directive.plusSign) prefix = u"+";
    else if (directive.spaceSign) prefix = u" ";
  } else if (directive.alternate && base == 16 && magnitude != 0) {
    prefix = conversion == u'X' ? u"0X" : u"0x";
  } else if (directive.alternate && base == 8 && (digits.empty() || digits.front() != u'0')) {
    digits.insert(digits.begin(), u'0');
  }
  AppendPadded(out, directive, prefix, digits, directive.precision < 0);
}

void AppendPointer(std::u16string& out, const PrintfDirective& directive, const void* pointer) {
  std::u16string digits = DigitsOf(reinterpret_cast<std::uintptr_t>(pointer), 16, true);
  digits.insert(0, sizeof(void*) * 2 - digits.size(), u'0');
  AppendPadded(out, directive, {}, digits, false);
}

void AppendCharacter(std::u16string& out, const PrintfDirective& directive, long long raw) {
  std::u16string body;
  if (ReadsNarrow(directive)) {
    char narrow = static_cast<char>(raw);
    body = win32::Utf8ToUtf16(std::string_view(&narrow, 1));
  } else {
    body.push_back(static_cast<char16_t>(raw));
  }
  AppendPadded(out, directive, {}, body, true);
}

void AppendText(std::u16string& out, const PrintfDirective& directive, const void* pointer) {
  std::size_t limit = directive.precision >= 0 ? static_cast<std::size_t>(directive.precision) : SIZE_MAX;
  std::u16string body;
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
void AppendFloat(std::u16string& out, const PrintfDirective& directive, double value) {
  std::string format = "%";
  if (directive.leftAlign) format += '-';
  if (directive.plusSign) format += '+';
  if (directive.spaceSign) format += ' ';
  if (directive.zeroPad) format += '0';
  if (directive.alternate) format += '#';
  if (directive.width > 0) format += std::to_string(directive.width);
  if (directive.precision >= 0) format += '.' + std::to_string(directive.precision);
  format += static_cast<char>(directive.conversion);

  int needed = std::snprintf(nullptr, 0, format.c_str(), value);
  if (needed <= 0) return;
  std::string narrow(static_cast<std::size_t>(needed) + 1, '\0');
  std::snprintf(narrow.data(), narrow.size(), format.c_str(), value);
  narrow.resize(static_cast<std::size_t>(needed));
  out.append(narrow.begin(), narrow.end());
}

}  // namespace

bool ParsePrintfDirective(std::u16string_view text, std::size_t& pos, PrintfDirective& directive) {
  std::size_t at = pos;
  PrintfDirective parsed;
  ParseFlags(text, at, parsed);
  if (at < text.size() && text[at] == u'*') {
    parsed.widthFromArgument = true;
    ++at;
  } else {
    parsed.width = ReadCount(text, at);
  }
  if (at < text.size() && text[at] == u'.') {
    ++at;
    if (at < text.size() && text[at] == u'*') {
      parsed.precisionFromArgument = true;
      ++at;
    } else {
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

PrintfArgKind ArgumentKindOf(const PrintfDirective& directive) {
  switch (directive.conversion) {
    case u'%': return PrintfArgKind::kNone;
    case u's':
    case u'S': return ReadsNarrow(directive) ? PrintfArgKind::kNarrowString : PrintfArgKind::kWideString;
    case u'p': return PrintfArgKind::kPointer;
    case u'c':
    case u'C': return PrintfArgKind::kInt;
    default: break;
  }
  if (IsFloatConversion(directive.conversion)) return PrintfArgKind::kDouble;
  return directive.length == PrintfDirective::Length::kLongLong ? PrintfArgKind::kLongLong : PrintfArgKind::kInt;
}

PrintfArgument ReadPrintfArgument(PrintfArgKind kind, va_list* args) {
  PrintfArgument arg;
  switch (kind) {
    case PrintfArgKind::kNone: break;
    case PrintfArgKind::kInt: arg.integer = va_arg(*args, int); break;
    case PrintfArgKind::kLongLong: arg.integer = va_arg(*args, long long); break;
    case PrintfArgKind::kDouble: arg.real = va_arg(*args, double); break;
    case PrintfArgKind::kWideString: arg.pointer = va_arg(*args, const WCHAR*); break;
    case PrintfArgKind::kNarrowString: arg.pointer = va_arg(*args, const char*); break;
    case PrintfArgKind::kPointer: arg.pointer = va_arg(*args, const void*); break;
  }
  return arg;
}

void AppendPrintfConversion(std::u16string& out, const PrintfDirective& directive, const PrintfArgument& arg) {
  switch (directive.conversion) {
    case u'%': out.push_back(u'%'); return;
    case u's':
    case u'S': AppendText(out, directive, arg.pointer); return;
    case u'c':
    case u'C': AppendCharacter(out, directive, arg.integer); return;
    case u'p': AppendPointer(out, directive, arg.pointer); return;
    default: break;
  }
  if (IsFloatConversion(directive.conversion)) {
    AppendFloat(out, directive, arg.real);
  } else {
    AppendInteger(out, directive, arg.integer);
  }
}

void AppendPrintfV(std::u16string& out, LPCWSTR format, va_list* args) {
  std::u16string_view text(format != nullptr ? format : u"");
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t percent = text.find(u'%', pos);
    out.append(text.substr(pos, percent - pos));
    if (percent == std::u16string_view::npos) return;

    std::size_t after = percent + 1;
    PrintfDirective directive;
    if (!ParsePrintfDirective(text, after, directive)) {
      out.push_back(u'%');
      pos = percent + 1;
      continue;
    }
    if (directive.widthFromArgument) {
      int width = va_arg(*args, int);
      if (width < 0) {
        directive.leftAlign = true;
        width = width == INT_MIN ? INT_MAX : -width;
      }
      directive.width = width;
    }
    if (directive.precisionFromArgument) {
      int precision = va_arg(*args, int);
      directive.precision = precision < 0 ? -1 : precision;
    }
    AppendPrintfConversion(out, directive, ReadPrintfArgument(ArgumentKindOf(directive), args));
    pos = after;
  }
}

}  // namespace afx
