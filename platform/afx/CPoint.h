// CPoint: a POINT with constructors, as the context-menu handlers receive the cursor position.
#pragma once

#include "platform/win32/WindowTypes.h"

struct CPoint : POINT {
  CPoint() noexcept : POINT{0, 0} {}
  CPoint(int x, int y) noexcept : POINT{x, y} {}
  // The point packed in a message's lParam (x in the low word, y in the high word, both signed).
  explicit CPoint(LPARAM packed) noexcept
      : POINT{static_cast<SHORT>(LOWORD(packed)), static_cast<SHORT>(HIWORD(packed))} {}
  friend bool operator==(const CPoint& a, const CPoint& b) { return a.x == b.x && a.y == b.y; }
};
