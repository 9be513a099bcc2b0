/*
 * Draws one centred help window by sizing a frame from the wrapped text and the grid, then writing
 * as many text rows as fit above a fixed closing line.
 */
#include "platform/terminal/HelpWindow.h"

#include <algorithm>
#include <string>

#include "platform/terminal/TextWrap.h"

namespace win32 {
namespace {

constexpr int kWidest = 72;
constexpr std::u16string_view kClosing = u"Escape or Enter closes the help.";

}  // namespace

CellRect PaintHelpWindow(CellGrid& grid, std::u16string_view title, std::u16string_view text) {
  int width = std::min(kWidest, std::max(grid.columns() - 4, 10));
  std::vector<std::u16string> rows = WrapText(text, width - 4);
  // Two rows go to the edges, one to the closing line and one to a blank: 5 text rows want 9. On a
  // lower grid the height is capped and the last text rows are dropped.
  int height = std::min(static_cast<int>(rows.size()) + 4, std::max(grid.rows() - 2, 4));
  int left = std::max(0, (grid.columns() - width) / 2);
  int top = std::max(0, (grid.rows() - height) / 2);
  CellRect frame{left, top, left + width, top + height};
  grid.Fill(frame);
  grid.Frame(frame);
  grid.FrameTitle(frame, u"Help: " + std::u16string(title), kPlain, CellGrid::TitleKind::kTitle, 2);
  CellRect inside{left + 2, top + 1, frame.right - 2, frame.bottom - 1};
  for (int row = 0; row < static_cast<int>(rows.size()) && inside.top + row < inside.bottom - 1; ++row) {
    grid.Put(inside.left, inside.top + row, rows[static_cast<std::size_t>(row)], kPlain, inside);
  }
  grid.Put(inside.left, inside.bottom - 1, kClosing, kDim, inside);
  return frame;
}

}  // namespace win32
