/*
 * Holds a screen as one row-by-row array of cells plus a list of click targets. Text drawing,
 * frames and labels included, goes through the clipping Put, while Fill and Mark change cells
 * directly within the grid's bounds. Drawing never touches the targets, which are kept in the
 * order they were set and searched from the newest. At is the bounds-checked way to read a cell.
 */
#include "platform/terminal/CellGrid.h"

#include <algorithm>

#include "platform/extras/TerminalText.h"
#include "platform/extras/TextEdges.h"

namespace win32 {
namespace {

// Rectangles that do not meet give a left edge at or past the right one, or the same for top and
// bottom. Contains is then false and loops over the result do not run, so callers need no test for
// it.
CellRect Intersect(const CellRect& a, const CellRect& b) {
  return CellRect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                  std::min(a.bottom, b.bottom)};
}

}  // namespace

// Negative sizes become 0. The cell count is computed from the members, which works because
// columns_ and rows_ are declared before cells_.
CellGrid::CellGrid(int columns, int rows)
    : columns_(std::max(columns, 0)), rows_(std::max(rows, 0)),
      cells_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {}

int CellGrid::Put(int column, int row, std::u16string_view text, unsigned attributes, const CellRect& clip) {
  CellRect bounds = Intersect(clip, CellRect{0, 0, columns_, rows_});
  for (char16_t character : text) {
    if (bounds.Contains(column, row)) {
      Cell& cell = cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                          static_cast<std::size_t>(column)];
      cell.character = IsControlCharacter(character) ? u'?' : character;
      cell.attributes = attributes;
    }
    // Advances for clipped characters too, so callers can chain calls: "abc" from column -1 writes
    // "b" and "c" in columns 0 and 1 and returns 2.
    ++column;
  }
  return column;
}

int CellGrid::Put(int column, int row, std::u16string_view text, unsigned attributes) {
  return Put(column, row, text, attributes, CellRect{0, 0, columns_, rows_});
}

int CellGrid::PutLabel(int column, int row, std::u16string_view label, unsigned attributes, const CellRect& clip) {
  for (std::size_t at = 0; at < label.size(); ++at) {
    // In "&OK" the 'O' is the mnemonic. In "&&" the second '&' is written without an underline,
    // and a '&' at the very end is written as it is.
    bool mnemonic = label[at] == u'&' && at + 1 < label.size() && label[at + 1] != u'&';
    if (label[at] == u'&' && at + 1 < label.size()) ++at;
    column = Put(column, row, label.substr(at, 1), attributes | (mnemonic ? kUnderline : 0u), clip);
  }
  return column;
}

void CellGrid::Fill(const CellRect& rect, unsigned attributes) {
  CellRect bounds = Intersect(rect, CellRect{0, 0, columns_, rows_});
  for (int row = bounds.top; row < bounds.bottom; ++row) {
    for (int column = bounds.left; column < bounds.right; ++column) {
      cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column)] =
          Cell{u' ', attributes};
    }
  }
}

// Adds bits and keeps the characters, so marking a bold cell with kReverse gives 1 | 4 = 5.
void CellGrid::Mark(const CellRect& rect, unsigned attributes) {
  CellRect bounds = Intersect(rect, CellRect{0, 0, columns_, rows_});
  for (int row = bounds.top; row < bounds.bottom; ++row) {
    for (int column = bounds.left; column < bounds.right; ++column) {
      cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column)]
          .attributes |= attributes;
    }
  }
}

void CellGrid::Frame(const CellRect& rect, unsigned attributes, const CellRect& clip) {
  // Smaller rectangles have no room for two corners, and a negative width - 2 would turn into a
  // huge string length.
  if (rect.Width() < 2 || rect.Height() < 2) return;
  std::u16string edge = u"+" + std::u16string(static_cast<std::size_t>(rect.Width() - 2), u'-') + u"+";
  Put(rect.left, rect.top, edge, attributes, clip);
  Put(rect.left, rect.bottom - 1, edge, attributes, clip);
  for (int row = rect.top + 1; row < rect.bottom - 1; ++row) {
    Put(rect.left, row, u"|", attributes, clip);
    Put(rect.right - 1, row, u"|", attributes, clip);
  }
}

void CellGrid::Frame(const CellRect& rect, unsigned attributes) { Frame(rect, attributes, CellRect{0, 0, columns_, rows_}); }

void CellGrid::FrameTitle(const CellRect& rect, std::u16string_view title, unsigned attributes, TitleKind kind,
                          int indent) {
  if (title.empty() || rect.Width() <= indent + 2) return;
  // Clips to the edge without its corners, so a long title is cut before the right '+' and its
  // closing blank is lost.
  CellRect edge{rect.left + 1, rect.top, rect.right - 1, rect.top + 1};
  int at = Put(rect.left + indent, rect.top, u" ", attributes, edge);
  // Only a label gives '&' a meaning; a window title shows it as a character.
  at = kind == TitleKind::kLabel ? PutLabel(at, rect.top, title, attributes, edge)
                                 : Put(at, rect.top, title, attributes | kBold, edge);
  Put(at, rect.top, u" ", attributes, edge);
}

const Cell* CellGrid::At(int column, int row) const {
  if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return nullptr;
  return &cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column)];
}

// With a cell size of 0, TargetAt adds nothing for the position, so every cell of the rectangle
// yields the same point.
void CellGrid::SetTarget(const CellRect& rect, HWND window, POINT client) {
  targets_.push_back(Target{rect, window, client, SIZE{0, 0}});
}

void CellGrid::SetScaledTarget(const CellRect& rect, HWND window, POINT origin, SIZE cellSize) {
  targets_.push_back(Target{rect, window, origin, cellSize});
}

CellTarget CellGrid::TargetAt(int column, int row) const {
  for (auto at = targets_.rbegin(); at != targets_.rend(); ++at) {
    if (!at->rect.Contains(column, row)) continue;
    // Aims at the middle of the cell: with origin 10 and cells 6 wide, the fourth column gives 10
    // + 3 * 6 + 3 = 31.
    POINT client{at->origin.x + (column - at->rect.left) * at->cellSize.cx + at->cellSize.cx / 2,
                 at->origin.y + (row - at->rect.top) * at->cellSize.cy + at->cellSize.cy / 2};
    return CellTarget{at->window, client};
  }
  return CellTarget{};
}

// A position outside the grid hides the cursor, even if it was shown before.
void CellGrid::SetCursor(int column, int row) {
  bool inside = At(column, row) != nullptr;
  cursorColumn_ = inside ? column : -1;
  cursorRow_ = inside ? row : -1;
}

// `row` must lie in [0, rows()), because the cell is read without a null test.
std::u16string CellGrid::Row(int row) const {
  std::u16string line;
  for (int column = 0; column < columns_; ++column) line.push_back(At(column, row)->character);
  return line;
}

std::string CellGrid::Text() const {
  std::string text;
  for (int row = 0; row < rows_; ++row) {
    std::u16string line = Row(row);
    // A row of blanks becomes an empty line, so the text has one line for each row of the grid.
    line.erase(line.find_last_not_of(u' ') == std::u16string::npos ? 0 : line.find_last_not_of(u' ') + 1);
    text += Utf16ToUtf8(line);
    text += '\n';
  }
  return text;
}

}  // namespace win32
