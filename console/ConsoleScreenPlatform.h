// What the console's screen (ConsoleScreen.h) does its own way on each platform: its top-level
// window and the systems it lists. On Linux (ConsoleScreenPlatform.cpp) the window is a fixed
// frame that the curses presenter draws in terminal cells, and the systems are the simulated
// host's. On Windows (ConsoleScreenPlatformWindows.cpp) it is a real resizable window on the
// desktop, and the systems are those the console's connection settings name, as no host is
// embedded there. The screen lays its controls out itself, in cells of ScreenCell().
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/ScreenListView.h"
#include "platform/win32/WindowTypes.h"

class ConsoleSession;

namespace consolescreen {

// A character cell of the screen's window, in pixels.
struct Cell {
  int width = 0;
  int height = 0;
};

// The systems as the screen lists them: a row per system, its name first, a text per column.
struct Systems {
  std::vector<ScreenColumn> columns;
  std::vector<std::vector<std::string>> rows;
  std::optional<std::string> problem;  // why they cannot be listed
};

Cell ScreenCell();

// Creates the screen's visible top-level window, `columns` by `rows` cells of client area (the
// person may size it where the platform lets them), with `procedure` as its window procedure.
// Null when the platform refuses one.
HWND CreateScreenWindow(WNDPROC procedure, int columns, int rows);

// Gives a control of the screen the platform's look (the dialog font on Windows).
void DressControl(HWND control);

// The systems the console can show shares of.
Systems ListSystems(ConsoleSession& session);

}  // namespace consolescreen
