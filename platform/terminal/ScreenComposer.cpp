/*
 * Lays out windows measured in pixels on a grid of cells and paints them in the order given, later
 * ones over earlier ones. Each window is first placed, which fixes its frame and its mapping from
 * pixels to cells, then painted with its menu bar and its tree of child windows. Control painters
 * may add work to a shared overlay list, which runs once all windows are drawn. The placements are
 * returned with the grid, so callers can find where a window and its menu labels went.
 */
#include "platform/terminal/ScreenComposer.h"

#include <algorithm>
#include <functional>
#include <string>

#include "platform/extras/TextEdges.h"
#include "platform/extras/WindowFacts.h"
#include "platform/terminal/ControlPainting.h"
#include "platform/terminal/MenuPainting.h"
#include "platform/win32/Menu.h"
#include "platform/win32/Window.h"

namespace win32 {
namespace {

using Overlays = std::vector<std::function<void()>>;

// Rectangles that do not meet give one with a negative width or height, not a zeroed one.
CellRect Intersect(const CellRect& a, const CellRect& b) {
  return CellRect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                  std::min(a.bottom, b.bottom)};
}

// The size of the window's frame in cells: its client area, the edges and a menu bar row.
SIZE FrameSize(HWND window, SIZE cell) {
  RECT client{};
  GetClientRect(window, &client);
  // Rounded to the nearest cell: a client 323 pixels wide with cells of 8 gives (323 + 4) / 8 = 40
  // columns, and a frame of 42.
  int columns = (client.right + cell.cx / 2) / cell.cx;
  int rows = (client.bottom + cell.cy / 2) / cell.cy;
  return SIZE{columns + 2, rows + 2 + (GetMenu(window) != nullptr ? 1 : 0)};
}

POINT ClientOrigin(HWND window) {
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  return origin;
}

// A window whose frame's top left corner is at the cell.
PlacedWindow PlaceAt(HWND window, int left, int top, SIZE frame, SIZE cell) {
  int menuRow = GetMenu(window) != nullptr ? 1 : 0;
  PlacedWindow placed;
  placed.window = window;
  // The client's origin on the screen is tied to the first cell inside the frame, below the menu
  // row if there is one.
  placed.mapping = CellMapping(ClientOrigin(window), left + 1, top + 1 + menuRow, cell);
  placed.frame = CellRect{left, top, left + frame.cx, top + frame.cy};
  return placed;
}

PlacedWindow PlaceCentred(HWND window, int columns, int rows, SIZE cell) {
  SIZE frame = FrameSize(window, cell);
  // A frame 42 wide on 80 columns starts at 19; one wider than the screen starts at 0.
  return PlaceAt(window, std::max(0, (columns - frame.cx) / 2), std::max(0, (rows - frame.cy) / 2), frame, cell);
}

// An owned window keeps its place relative to its owner's, moved in to stay on the screen.
PlacedWindow PlaceBeside(HWND window, const PlacedWindow& owner, int columns, int rows, SIZE cell) {
  SIZE frame = FrameSize(window, cell);
  POINT origin = ClientOrigin(window);
  int menuRow = GetMenu(window) != nullptr ? 1 : 0;
  // The owner's mapping gives the cell of this window's client origin. Taking off the edge and
  // menu row yields the frame's corner, which PlaceAt adds back.
  int left = owner.mapping.Column(origin.x) - 1;
  int top = owner.mapping.Row(origin.y) - 1 - menuRow;
  left = std::clamp(left, 0, std::max(columns - static_cast<int>(frame.cx), 0));
  top = std::clamp(top, 0, std::max(rows - static_cast<int>(frame.cy), 0));
  return PlaceAt(window, left, top, frame, cell);
}

// Recognised by its painter, so whatever PainterFor treats as a combo box counts as one here.
bool IsComboBox(HWND window) { return PainterFor(window) == PaintComboBox; }

// Paints the children and, by recursion, theirs. One mapping serves all depths because
// GetWindowRect reports screen coordinates; the clip shrinks to each parent's cells on the way
// down.
void PaintChildren(CellGrid& grid, const CellMapping& mapping, HWND parent, const CellRect& clip, Overlays& overlays) {
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    // Skipping a hidden child skips everything inside it too.
    if ((ReadWindowStyle(child) & WS_VISIBLE) == 0) continue;
    RECT rect{};
    GetWindowRect(child, &rect);
    PaintContext context{grid, mapping, child, mapping.Cells(rect), mapping.LineRow(rect.top, rect.bottom), clip,
                         IsWindowEnabled(child) != FALSE, GetFocus() == child, overlays};
    // A combo box's own edit is its field, left of the button.
    if (IsComboBox(parent)) {
      // Here `clip` is already the combo box's own visible cells, as the recursion below passed
      // them. The edit is forced onto the field's single row, whatever row its own rectangle
      // rounds to.
      CellRect field = ComboBoxEditCells(clip, ComboBoxFieldRow(mapping, parent));
      context.line = field.top;
      context.cells = CellRect{context.cells.left, field.top, std::min(context.cells.right, field.right), field.bottom};
      context.clip = field;
    }
    // A window without a painter draws nothing itself, but its children are still visited.
    if (ControlPainter painter = PainterFor(child)) painter(context);
    PaintChildren(grid, mapping, child, Intersect(context.cells, clip), overlays);
  }
}

void PaintWindow(CellGrid& grid, PlacedWindow& placed, const MenuBarHighlight& highlight, Overlays& overlays) {
  grid.Fill(placed.frame);
  grid.Frame(placed.frame);
  grid.FrameTitle(placed.frame, ReadWindowText(placed.window), kPlain, CellGrid::TitleKind::kTitle, 2);
  // Rounding can make the mapped client area differ from the frame by a cell, so it is held within
  // the edges.
  CellRect client = Intersect(placed.mapping.ClientCells(placed.window),
                              CellRect{placed.frame.left + 1, placed.frame.top + 1, placed.frame.right - 1,
                                       placed.frame.bottom - 1});
  // Set before the children are painted, so that controls can claim their own cells afterwards.
  placed.mapping.TargetClient(grid, placed.window, client);
  if (HMENU bar = GetMenu(placed.window)) {
    int highlighted = highlight.window == placed.window ? highlight.item : -1;
    placed.menuBarItems = PaintMenuBar(grid, ReadMenu(bar), placed.frame.left + 1, placed.frame.top + 1,
                                       placed.frame.right - 1, highlighted);
  }
  PaintChildren(grid, placed.mapping, placed.window, client, overlays);
}

void PaintTooSmall(CellGrid& grid, HWND window, SIZE frame) {
  std::u16string message = u"The terminal is too small for \"" + ReadWindowText(window) + u"\": it needs " +
                           Utf8ToUtf16(std::to_string(frame.cx)) + u" x " + Utf8ToUtf16(std::to_string(frame.cy)) +
                           u", it has " + Utf8ToUtf16(std::to_string(grid.columns())) + u" x " +
                           Utf8ToUtf16(std::to_string(grid.rows())) + u". Please make it larger.";
  // The message is cut every `width` characters, not at words. A width of at least 1 makes the
  // loop advance even on a grid without columns.
  auto width = static_cast<std::size_t>(std::max(grid.columns(), 1));
  int row = 0;
  for (std::size_t at = 0; at < message.size() && row < grid.rows(); at += width, ++row) {
    grid.Put(0, row, std::u16string_view(message).substr(at, width), kBold);
  }
}

}  // namespace

const PlacedWindow* ComposedScreen::Find(HWND window) const {
  // The pointer leads into `windows` and is valid only until that vector grows or is moved from.
  auto at = std::find_if(windows.begin(), windows.end(), [&](const PlacedWindow& placed) { return placed.window == window; });
  return at == windows.end() ? nullptr : &*at;
}

ComposedScreen ComposeScreen(const std::vector<HWND>& windows, int columns, int rows, const MenuBarHighlight& highlight) {
  ComposedScreen screen{CellGrid(columns, rows), false, {}};
  std::vector<HWND> shown;
  std::copy_if(windows.begin(), windows.end(), std::back_inserter(shown),
               [](HWND window) { return IsWindow(window) && IsWindowVisible(window); });
  if (shown.empty()) return screen;
  // The first window's cell size serves every window, so owners and owned windows share one scale.
  SIZE cell = CellMapping::CellSizeOf(shown.front());
  SIZE rootFrame = FrameSize(shown.front(), cell);
  // Only the first window must fit; later ones are merely moved towards the top left corner.
  if (rootFrame.cx > columns || rootFrame.cy > rows) {
    screen.tooSmall = true;
    PaintTooSmall(screen.grid, shown.front(), rootFrame);
    return screen;
  }
  Overlays overlays;
  for (HWND window : shown) {
    // An owner is found only if it came earlier in the list; otherwise the window is centred. The
    // pointer is used before the push_back below can invalidate it.
    const PlacedWindow* owner = screen.Find(GetWindow(window, GW_OWNER));
    PlacedWindow placed = owner != nullptr ? PlaceBeside(window, *owner, columns, rows, cell)
                                           : PlaceCentred(window, columns, rows, cell);
    PaintWindow(screen.grid, placed, highlight, overlays);
    screen.windows.push_back(std::move(placed));
  }
  // Run last, so an open list also covers windows painted after its own.
  for (auto& overlay : overlays) overlay();
  return screen;
}

}  // namespace win32
