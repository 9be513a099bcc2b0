/*
 * Parses JSON text by recursive descent into maps of flat values and throws ParseError at the
 * first fault it detects. Each public function makes a Reader over the text and calls one entry
 * method, Array or Single; both read objects through ObjectValue, which takes keys from String and
 * values from AnyValue, and then let End refuse leftover text. The methods share one moving state,
 * the offset at_, which only goes forward. Structural characters go through Peek, Take and Expect,
 * which skip blanks first, while the inside of a string is read byte by byte.
 */
#include "tests/e2e/shares/FlatJson.h"

#include <cctype>
#include <cstdint>

namespace flatjson {
namespace {

// Keeps a view and not a copy, so the text must outlive the reader. It is good for one parse,
// since at_ is not reset.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::vector<Object> Array() {
    std::vector<Object> objects;
    Expect('[');
    if (!Peek(']')) {
      // After a comma another object is required, so "[{},]" fails at the closing bracket.
      do objects.push_back(ObjectValue());
      while (Take(','));
    }
    Expect(']');
    End();
    return objects;
  }

  Object Single() {
    Object object = ObjectValue();
    End();
    return object;
  }

 private:
  void End() {
    SkipBlanks();
    if (at_ != text_.size()) Fail("text after the value");
  }

  Value AnyValue() {
    SkipBlanks();
    if (Peek('"')) return String();
    // Compares four characters only; for "nullx" the x is left over and the caller refuses it when
    // it expects a comma or a brace.
    if (text_.substr(at_, 4) == "null") {
      at_ += 4;
      return nullptr;
    }
    if (Take('[')) {
      Strings strings;
      if (!Peek(']')) {
        do strings.push_back(String());
        while (Take(','));
      }
      Expect(']');
      return strings;
    }
    // Whatever is left must be an integer, so true, false and a nested object are refused there.
    return Integer();
  }

  Object ObjectValue() {
    Object object;
    Expect('{');
    if (!Peek('}')) {
      do {
        std::string key = String();
        Expect(':');
        Value value = AnyValue();
        // emplace keeps the first value and reports false for a repeated key, which would
        // otherwise be dropped silently.
        if (!object.emplace(std::move(key), std::move(value)).second) Fail("duplicate key");
      } while (Take(','));
    }
    Expect('}');
    return object;
  }

  std::string String() {
    Expect('"');
    std::string text;
    while (at_ < text_.size() && text_[at_] != '"') {
      char c = text_[at_++];
      // Without the cast, bytes of UTF-8 text from 0x80 up would be negative where char is signed
      // and count as control characters.
      if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
      if (c != '\\') {
        text += c;
        continue;
      }
      // A backslash as the last character ends the loop and is reported below as an unterminated
      // string.
      if (at_ >= text_.size()) break;
      switch (char escaped = text_[at_++]) {
        case '"': case '\\': case '/': text += escaped; break;
        case 'b': text += '\b'; break;
        case 'f': text += '\f'; break;
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        case 'u': AppendUtf8(CodePoint(), text); break;
        default: Fail("unknown escape");
      }
    }
    if (at_ >= text_.size()) Fail("unterminated string");
    ++at_;
    return text;
  }

  // The code point of a \u escape (its four digits, and a second escape for a surrogate pair).
  std::uint32_t CodePoint() {
    std::uint32_t unit = HexUnit();
    if (unit < 0xD800 || unit > 0xDBFF) return unit;
    if (text_.substr(at_, 2) != "\\u") Fail("lone surrogate");
    at_ += 2;
    std::uint32_t low = HexUnit();
    if (low < 0xDC00 || low > 0xDFFF) Fail("bad surrogate pair");
    // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
  }

  std::uint32_t HexUnit() {
    if (at_ + 4 > text_.size()) Fail("short \\u escape");
    std::uint32_t unit = 0;
    for (int i = 0; i < 4; ++i) {
      char c = text_[at_++];
      if (!std::isxdigit(static_cast<unsigned char>(c))) Fail("bad \\u escape");
      unit = unit * 16 + static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(c))
                                                        ? c - '0'
                                                        : std::tolower(c) - 'a' + 10);
    }
    return unit;
  }

  static void AppendUtf8(std::uint32_t code, std::string& text) {
    auto put = [&text](std::uint32_t byte) { text += static_cast<char>(byte); };
    if (code < 0x80) {
      put(code);
      return;
    }
    // The number of continuation bytes picks the lead byte, and each of them takes six bits. For
    // 0x20AC it is 2, and the bytes are E2, 82 and AC.
    const int continuation = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr std::uint32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
    put(kLead[continuation] | code >> (6 * continuation));
    for (int shift = 6 * (continuation - 1); shift >= 0; shift -= 6) put(0x80 | (code >> shift & 0x3F));
  }

  long long Integer() {
    std::size_t start = at_;
    if (at_ < text_.size() && text_[at_] == '-') ++at_;
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
    // Refuses both no digits at all and a minus sign alone. A fraction like 1.5 stops at the
    // point, which the caller then refuses.
    if (at_ == start || (at_ == start + 1 && text_[start] == '-')) Fail("not a string, integer, null or array");
    return std::stoll(std::string(text_.substr(start, at_ - start)));
  }

  void SkipBlanks() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  // Moves past blanks but leaves the character itself unread, so a caller can choose a branch
  // before consuming anything.
  bool Peek(char c) {
    SkipBlanks();
    return at_ < text_.size() && text_[at_] == c;
  }
  bool Take(char c) {
    if (!Peek(c)) return false;
    ++at_;
    return true;
  }
  void Expect(char c) {
    if (!Take(c)) Fail(std::string("expected '") + c + "'");
  }
  [[noreturn]] void Fail(const std::string& what) const {
    throw ParseError(what + " at offset " + std::to_string(at_));
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::vector<Object> ParseArray(std::string_view text) { return Reader(text).Array(); }

Object ParseObject(std::string_view text) { return Reader(text).Single(); }

}  // namespace flatjson
