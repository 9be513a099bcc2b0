// A report-view list view of the console's own screen: its columns and rows set as a whole, and
// the row the person has selected. Texts are UTF-8 here and UTF-16 in the control. The list view
// window belongs to its parent; this object only works it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/win32/WindowTypes.h"

struct ScreenColumn {
  std::string heading;
  int width = 0;  // in pixels
};

class ScreenListView {
 public:
  // Creates the list view as a child of `parent` with the id, in the parent's client pixels.
  ScreenListView(HWND parent, int id, const RECT& place);

  HWND window() const { return list_; }

  // Replaces the columns and drops every row.
  void SetColumns(const std::vector<ScreenColumn>& columns);
  // Replaces the rows (a text per column each) and selects the first, or the one at `keep`.
  void SetRows(const std::vector<std::vector<std::string>>& rows, int keep = 0);
  // The selected row, if one is.
  std::optional<int> Selected() const;

 private:
  void Select(int row);

  HWND list_ = nullptr;
  int columns_ = 0;
};
