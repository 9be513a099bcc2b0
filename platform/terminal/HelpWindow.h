// A help topic shown on the terminal, as a help viewer's window would show it: a frame in the
// middle of the screen with the topic's title in its top edge, its text wrapped to fit, and
// how to close it on the last row.
#pragma once

#include <string_view>

#include "platform/terminal/CellGrid.h"

namespace win32 {

// Draws the window and returns its frame.
CellRect PaintHelpWindow(CellGrid& grid, std::u16string_view title, std::u16string_view text);

}  // namespace win32
