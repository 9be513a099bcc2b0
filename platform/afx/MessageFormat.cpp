#include "platform/afx/MessageFormat.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "platform/afx/PrintfFormat.h"
#include "platform/extras/TextEdges.h"

namespace afx {
namespace {

constexpr int kMaxInsert = 99;

bool IsDigit(WCHAR c) { return c >= _T('0') && c <= _T('9'); }

// One piece of a parsed message format: literal text, or an insert of one argument.
struct Piece {
  win32::WideString literal;
  int insert = 0;  // 1..99 for an insert, 0 for literal text
  PrintfDirective directive;
};

// The directive of "%N!directive!" whose "!" is at text[pos]; pos moves past the closing "!".
std::optional<PrintfDirective> ReadInsertDirective(win32::WideStringView text, std::size_t& pos) {
  std::size_t close = text.find(_T('!'), pos + 1);
  if (close == win32::WideStringView::npos) return std::nullopt;
  win32::WideStringView inner = text.substr(pos + 1, close - pos - 1);
  std::size_t at = 0;
  PrintfDirective directive;
  if (!ParsePrintfDirective(inner, at, directive) || at != inner.size() || directive.widthFromArgument ||
      directive.precisionFromArgument || directive.conversion == _T('%')) {
    return std::nullopt;
  }
  pos = close + 1;
  return directive;
}

PrintfDirective DefaultInsertDirective() {
  PrintfDirective directive;
  directive.conversion = _T('s');
  return directive;
}

void AppendLiteral(std::vector<Piece>& pieces, win32::WideStringView text) {
  if (text.empty()) return;
  if (pieces.empty() || pieces.back().insert != 0) pieces.push_back(Piece{});
  pieces.back().literal.append(text);
}

// The text "%n", "%t" and "%r" stand for; empty for any other character.
win32::WideStringView EscapeText(WCHAR escape) {
  switch (escape) {
    case _T('n'): return _T("\r\n");
    case _T('t'): return _T("\t");
    case _T('r'): return _T("\r");
    default: return {};
  }
}

// Splits the format into literal text and inserts, resolving the escapes; stops at "%0".
std::vector<Piece> ParseMessageFormat(win32::WideStringView text) {
  std::vector<Piece> pieces;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t percent = text.find(_T('%'), pos);
    AppendLiteral(pieces, text.substr(pos, percent - pos));
    if (percent == win32::WideStringView::npos || percent + 1 >= text.size()) {
      if (percent != win32::WideStringView::npos) AppendLiteral(pieces, _T("%"));
      break;
    }
    WCHAR next = text[percent + 1];
    pos = percent + 2;
    if (next == _T('0')) break;
    if (!IsDigit(next)) {
      win32::WideStringView escaped = EscapeText(next);
      AppendLiteral(pieces, escaped.empty() ? text.substr(percent + 1, 1) : escaped);
      continue;
    }
    int insert = next - _T('0');
    if (pos < text.size() && IsDigit(text[pos]) && insert * 10 + (text[pos] - _T('0')) <= kMaxInsert) {
      insert = insert * 10 + (text[pos] - _T('0'));
      ++pos;
    }
    PrintfDirective directive = DefaultInsertDirective();
    if (pos < text.size() && text[pos] == _T('!')) {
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

void AppendMessageFormatV(win32::WideString& out, LPCWSTR format, va_list* args) {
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
