#include "platform/terminal/ControlPainting.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/win32/Window.h"

namespace win32 {
namespace {

char16_t Folded(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c; }

bool SameIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
           return Folded(x) == Folded(y);
         });
}

constexpr std::array<std::pair<std::u16string_view, ControlPainter>, 6> kPainters{{
    {u"Button", PaintButton},
    {u"Static", PaintStatic},
    {u"Edit", PaintEdit},
    {u"ComboBox", PaintComboBox},
    {u"SysListView32", PaintListView},
    {u"SysTabControl32", PaintTabControl},
}};

}  // namespace

void PaintContext::Target(const CellRect& rect) const { mapping.TargetClient(grid, window, rect); }

ControlPainter PainterFor(const std::u16string& className) {
  for (const auto& [name, painter] : kPainters) {
    if (SameIgnoringCase(name, className)) return painter;
  }
  if (SameIgnoringCase(className, u"#32770")) return nullptr;
  return PaintUnknownControl;
}

void PaintUnknownControl(PaintContext& context) {
  context.grid.Put(context.cells.left, context.line, WindowTextOf(context.window), context.Base(), context.clip);
  context.Target(context.cells);
  if (context.focused) context.grid.SetCursor(context.cells.left, context.line);
}

std::u16string WindowTextOf(HWND window) {
  std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::u16string ClassNameOf(HWND window) {
  WCHAR name[64] = {};
  int length = GetClassNameW(window, name, 64);
  return std::u16string(name, static_cast<std::size_t>(std::max(length, 0)));
}

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)); }

}  // namespace win32
