// Composes the screen from the window system's windows: every visible top-level window in a
// frame with its title in the top edge and its menu bar under it, its controls where their
// rectangles say (CellMapping.h), and what opens above them (a combo box's list) last. The
// first window given is centred on the screen; a window it owns keeps its place beside it, an
// unowned one is centred too, and each stays on the screen. When the first window does not fit,
// the screen says so plainly instead.
#pragma once

#include <vector>

#include "platform/terminal/CellGrid.h"
#include "platform/terminal/CellMapping.h"
#include "platform/win32/WindowTypes.h"

namespace win32 {

// A top-level window as it was placed.
struct PlacedWindow {
  HWND window = nullptr;
  CellMapping mapping;
  CellRect frame;
  std::vector<CellRect> menuBarItems;  // the cells of each menu bar label
};

// A menu bar entry shown highlighted, while a person works the menu bar.
struct MenuBarHighlight {
  HWND window = nullptr;
  int item = -1;
};

struct ComposedScreen {
  CellGrid grid;
  bool tooSmall = false;
  std::vector<PlacedWindow> windows;

  // The placement of the window, or null when it is not shown.
  const PlacedWindow* Find(HWND window) const;
};

// Composes a screen of the size from the windows, bottom to top (hidden ones are left out).
ComposedScreen ComposeScreen(const std::vector<HWND>& windows, int columns, int rows,
                             const MenuBarHighlight& highlight = {});

}  // namespace win32
