#include "platform/afx/MessageFormat.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/afx/PrintfFormat.h"

namespace afx {
namespace {

constexpr int kMaxInsert = 99;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// One piece of a parsed message format: literal text, or an insert of one argument.
struct Piece {
  std::u16string literal;
  int insert = 0;  // 1..99 for an insert, 0 for literal text
  PrintfDirective directive;
};

// The directive of "%N!directive!" whose "!" is at text[pos]; pos moves past the closing "!".
std::optional<PrintfDirective> ReadInsertDirective(std::u16string_view text, std::size_t& pos) {
  std::size_t close = text.find(u'!', pos + 1);
  if (close == std::u16string_view::npos) return std::nullopt;
  std::u16string_view inner = text.substr(pos + 1, close - pos - 1);
  std::size_t at = 0;
  PrintfDirective directive;
  if (!ParsePrintfDirective(inner, at, directive) || at != inner.size() || directive.widthFromArgument ||
      directive.precisionFromArgument || directive.conversion == u'%') {
    return std::nullopt;
  }
  pos = close + 1;
  return directive;
}

PrintfDirective DefaultInsertDirective() {
  PrintfDirective directive;
  directive.conversion = u's';
  return directive;
}

void AppendLiteral(std::vector<Piece>& pieces, std::u16string_view text) {
  if (text.empty()) return;
  if (pieces.empty() || pieces.back().insert != 0) pieces.push_back(Piece{});
  pieces.back().literal.append(text);
}

// Splits the format into literal text and inserts, resolving the escapes; stops at "%0".
std::vector<Piece> ParseMessageFormat(std::u16string_view text) {
  std::vector<Piece> pieces;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t percent = text.find(u'%', pos);
    AppendLiteral(pieces, text.substr(pos, percent - pos));
    if (percent == std::u16string_view::npos || percent + 1 >= text.size()) {
      if (percent != std::u16string_view::npos) AppendLiteral(pieces, u"%");
      break;
    }
    char16_t next = text[percent + 1];
    pos = percent + 2;
    if (next == u'0') break;
    if (!IsDigit(next)) {
      std::u16string_view escaped = next == u'n' ? u"\r\n" : next == u't' ? u"\t" : next == u'r' ? u"\r" : u"";
      AppendLiteral(pieces, escaped.empty() ? text.substr(percent + 1, 1) : escaped);
      continue;
    }
    int insert = next - u'0';
    if (pos < text.size() && IsDigit(text[pos]) && insert * 10 + (text[pos] - u'0') <= kMaxInsert) {
      insert = insert * 10 + (text[pos] - u'0');
      ++pos;
    }
    PrintfDirective directive = DefaultInsertDirective();
    if (pos < text.size() && text[pos] == u'!') {
      std::size_t specEnd = pos;
      std::optional<PrintfDirective> named = ReadInsertDirective(text, specEnd);
      if (!named) {
        AppendLiteral(pieces, text.substr(percent, pos - percent));
        continue;
      }
      directive = *named;
      pos = specEnd;
    }
    pieces.push_back(Piece{{}, insert, directive});
  }
  return pieces;
}

}  // namespace

void AppendMessageFormatV(std::u16string& out, LPCWSTR format, va_list* args) {
  if (format == nullptr) return;
  std::vector<Piece> pieces = ParseMessageFormat(format);

  // The arguments are read once, in order, each as the first insert that names it asks.
  std::array<std::optional<PrintfArgKind>, kMaxInsert + 1> kinds;
  int highest = 0;
  for (const Piece& piece : pieces) {
    if (piece.insert == 0) continue;
    if (!kinds[piece.insert]) kinds[piece.insert] = ArgumentKindOf(piece.directive);
    highest = std::max(highest, piece.insert);
  }
  std::array<PrintfArgument, kMaxInsert + 1> values;
  for (int i = 1; i <= highest; ++i) {
    values[i] = ReadPrintfArgument(kinds[i].value_or(PrintfArgKind::kWideString), args);
  }

  for (const Piece& piece : pieces) {
    if (piece.insert == 0) {
      out.append(piece.literal);
    } else {
      AppendPrintfConversion(out, piece.directive, values[piece.insert]);
    }
  }
}

}  // namespace afx
