// A terminal screen as the presenter composes it before it is shown: rows of character cells,
// each with its attributes, the cursor, and for each cell the window a click there reaches (and
// the point of its client area the click lands on). Composing into a grid keeps the drawing
// apart from ncurses, so a screen can be compared as text. Not thread-safe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/WindowTypes.h"

namespace win32 {

// How a cell shows; the bits combine.
enum CellAttribute : unsigned {
  kPlain = 0,
  kBold = 1,       // titles, the default button
  kDim = 2,        // disabled
  kReverse = 4,    // selected rows, the chosen menu item, the current tab
  kUnderline = 8,  // mnemonics, the typing area of an edit
};

struct Cell {
  char16_t character = u' ';
  unsigned attributes = kPlain;
};

// A rectangle of cells: columns [left, right), rows [top, bottom).
struct CellRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Contains(int column, int row) const {
    return column >= left && column < right && row >= top && row < bottom;
  }
};

// Where a click on a cell goes: the window and the point of its client area.
struct CellTarget {
  HWND window = nullptr;
  POINT client{};
};

class CellGrid {
 public:
  CellGrid(int columns, int rows);

  int columns() const { return columns_; }
  int rows() const { return rows_; }

  // Writes the text from the cell on, one character per cell, clipped to the grid and to
  // `clip`; control characters show as '?'. Returns the column after the text.
  int Put(int column, int row, std::u16string_view text, unsigned attributes, const CellRect& clip);
  int Put(int column, int row, std::u16string_view text, unsigned attributes = kPlain);
  // A label whose '&' marks the mnemonic: the '&' is left out and the next character
  // underlined; "&&" is one '&'.
  int PutLabel(int column, int row, std::u16string_view label, unsigned attributes, const CellRect& clip);
  // Fills the rectangle with blanks of the attributes.
  void Fill(const CellRect& rect, unsigned attributes = kPlain);
  // Adds attributes to the cells of the rectangle.
  void Mark(const CellRect& rect, unsigned attributes);
  // A frame of '+', '-' and '|' on the rectangle's edge, clipped to `clip`.
  void Frame(const CellRect& rect, unsigned attributes, const CellRect& clip);
  void Frame(const CellRect& rect, unsigned attributes = kPlain);
  // The title set in the frame's top edge from `indent` cells in, between blanks: a window's
  // title in bold, a group box's label with its mnemonic.
  enum class TitleKind { kTitle, kLabel };
  void FrameTitle(const CellRect& rect, std::u16string_view title, unsigned attributes, TitleKind kind, int indent);

  // The cell, or null outside the grid.
  const Cell* At(int column, int row) const;

  // Clicks on the cells of the rectangle go to the target; a later call wins.
  void SetTarget(const CellRect& rect, HWND window, POINT client);
  // A click on the cell of the rectangle at (column, row) lands on the client point for that
  // cell: the rectangle's origin maps to `origin` and each cell is `cellSize` pixels.
  void SetScaledTarget(const CellRect& rect, HWND window, POINT origin, SIZE cellSize);
  CellTarget TargetAt(int column, int row) const;

  // Where the cursor stands; hidden (-1, -1) unless set.
  void SetCursor(int column, int row);
  int cursorColumn() const { return cursorColumn_; }
  int cursorRow() const { return cursorRow_; }

  // The screen as UTF-8 lines, trailing blanks left out; what a terminal capture shows.
  std::string Text() const;
  // One row as UTF-16.
  std::u16string Row(int row) const;

 private:
  struct Target {
    CellRect rect;
    HWND window;
    POINT origin;
    SIZE cellSize;
  };

  int columns_;
  int rows_;
  std::vector<Cell> cells_;
  std::vector<Target> targets_;
  int cursorColumn_ = -1;
  int cursorRow_ = -1;
};

}  // namespace win32
