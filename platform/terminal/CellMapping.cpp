/*
 * Converts between screen pixels and terminal cells from one anchor, a pixel and the cell it lands
 * on, and one cell size. Edges are rounded, single lines are placed by their middle, and
 * TargetClient hands the grid the reverse mapping for clicks.
 */
#include "platform/terminal/CellMapping.h"

#include <algorithm>
#include <cmath>

#include "platform/win32/Dialog.h"
#include "platform/win32/Window.h"

namespace win32 {
namespace {

// A cell is 4 dialog units wide and 10 high: a property sheet with its tabs and buttons then
// fits 32 rows, and controls a template stacks 14 units apart still keep rows of their own.
constexpr int kCellWidthUnits = 4;
constexpr int kCellHeightUnits = 10;

// Halves round away from zero: 9 pixels in cells of 6 is 1.5 and gives 2.
int Nearest(LONG pixels, LONG cell) {
  return static_cast<int>(std::lround(static_cast<double>(pixels) / static_cast<double>(cell)));
}

// Integer division would round towards zero and put pixel -1 in cell 0 instead of -1.
int Floor(LONG pixels, LONG cell) {
  return static_cast<int>(std::floor(static_cast<double>(pixels) / static_cast<double>(cell)));
}

}  // namespace

SIZE CellMapping::CellSizeOf(HWND dialog) {
  RECT unit{0, 0, kCellWidthUnits, kCellHeightUnits};
  if (dialog == nullptr || !MapDialogRect(dialog, &unit) || unit.right <= 0 || unit.bottom <= 0) return kDefaultCell;
  return SIZE{unit.right, unit.bottom};
}

// A size that is not positive is replaced, as the conversions divide by it.
CellMapping::CellMapping(POINT origin, int column, int row, SIZE cell)
    : origin_(origin), column_(column), row_(row), cell_(cell.cx > 0 && cell.cy > 0 ? cell : kDefaultCell) {}

int CellMapping::Column(LONG screenX) const { return column_ + Nearest(screenX - origin_.x, cell_.cx); }

int CellMapping::Row(LONG screenY) const { return row_ + Nearest(screenY - origin_.y, cell_.cy); }

CellRect CellMapping::Cells(const RECT& screen) const {
  CellRect cells{Column(screen.left), Row(screen.top), Column(screen.right), Row(screen.bottom)};
  // Both edges can round to one column: pixels 12 to 14 in cells of 6 give 2 and 2, widened here
  // to [2, 3).
  if (screen.right > screen.left) cells.right = std::max(cells.right, cells.left + 1);
  if (screen.bottom > screen.top) cells.bottom = std::max(cells.bottom, cells.top + 1);
  return cells;
}

int CellMapping::LineRow(LONG screenTop, LONG screenBottom) const {
  // With cells 16 high, an edit at 39 to 61 and a label at 42 to 55 have tops that round to rows 2
  // and 3, but both middles fall in row 3.
  return row_ + Floor((screenTop + screenBottom) / 2 - origin_.y, cell_.cy);
}

// Column does not undo this: the middle of column 2 is pixel 15, and 15 / 6 = 2.5 rounds to 3.
POINT CellMapping::PixelOf(int column, int row) const {
  return POINT{origin_.x + (column - column_) * cell_.cx + cell_.cx / 2,
               origin_.y + (row - row_) * cell_.cy + cell_.cy / 2};
}

CellRect CellMapping::ClientCells(HWND window) const {
  RECT client{};
  GetClientRect(window, &client);
  POINT topLeft{0, 0};
  ClientToScreen(window, &topLeft);
  return Cells(RECT{topLeft.x, topLeft.y, topLeft.x + client.right, topLeft.y + client.bottom});
}

void CellMapping::TargetClient(CellGrid& grid, HWND window, const CellRect& cells) const {
  POINT topLeft{0, 0};
  ClientToScreen(window, &topLeft);
  POINT first = PixelOf(cells.left, cells.top);
  // Takes the half cell off again because TargetAt adds it. The origin can be negative: a client
  // area starting at pixel 14 is drawn from column 2, pixel 12, so its origin is -2 and a click
  // there lands on 1.
  POINT origin{first.x - topLeft.x - cell_.cx / 2, first.y - topLeft.y - cell_.cy / 2};
  grid.SetScaledTarget(cells, window, origin, cell_);
}

}  // namespace win32
