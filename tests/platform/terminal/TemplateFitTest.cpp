// Every dialog and sheet page template of both resource libraries fits a terminal of 100 by 32
// with its frame (a page with the sheet's tabs and buttons), every control inside it, and no
// two controls whose rectangles lie one above the other sharing a row: a template change that
// breaks either shows up here.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/extras/TextEdges.h"
#include "platform/extras/WindowFacts.h"
#include "platform/terminal/ControlPainting.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Window.h"
#include "resources/common/ResourceIds.h"
#include "tests/platform/terminal/TerminalFixture.h"

namespace terminaltest {
namespace {

using win32::CellMapping;
using win32::CellRect;

constexpr int kColumns = 100;
constexpr int kRows = 32;

enum class Shown { kSheetPage, kDialog };

struct Template {
  const char* name;
  bool product;  // in the product's library, else in the message library
  int id;
  Shown shown;
};

const Template kTemplates[] = {
    {"file share page", true, IDD_FILE_SHARE_PAGE, Shown::kSheetPage},
    {"print share page", true, IDD_PRINT_SHARE_PAGE, Shown::kSheetPage},
    {"text conversion page", true, IDD_TEXT_CONVERSION_PAGE, Shown::kSheetPage},
    {"printer file browse", true, IDD_PRINTER_FILE_BROWSE, Shown::kDialog},
    {"active sessions", true, IDD_ACTIVE_SESSIONS, Shown::kDialog},
    {"output queue pick", true, IDD_OUTPUT_QUEUE_PICK, Shown::kDialog},
    {"path browse", false, IDD_PATH_BROWSE, Shown::kDialog},
    {"CCSID selection", false, IDD_CCSID_SELECTION, Shown::kDialog},
};

// A control as drawn: its screen rectangle and the rows it shows on.
struct DrawnControl {
  HWND window = nullptr;
  RECT screen{};
  int firstRow = 0;
  int endRow = 0;
};

bool ShowsOnOneLine(HWND control, win32::ControlPainter painter, const CellRect& cells) {
  DWORD style = win32::ReadWindowStyle(control);
  if (painter == win32::PaintButton) return (style & BS_TYPEMASK) != BS_GROUPBOX;
  if (painter == win32::PaintEdit) return (style & ES_MULTILINE) == 0;
  if (painter == win32::PaintStatic) return cells.Height() <= 1;
  return false;
}

DrawnControl Drawn(const CellMapping& mapping, HWND control, win32::ControlPainter painter) {
  DrawnControl drawn{control, {}, 0, 0};
  GetWindowRect(control, &drawn.screen);
  CellRect cells = mapping.Cells(drawn.screen);
  int line = painter == win32::PaintComboBox ? win32::ComboBoxFieldRow(mapping, control)
                                              : mapping.LineRow(drawn.screen.top, drawn.screen.bottom);
  bool oneLine = painter == win32::PaintComboBox || ShowsOnOneLine(control, painter, cells);
  drawn.firstRow = oneLine ? line : cells.top;
  drawn.endRow = oneLine ? line + 1 : cells.bottom;
  return drawn;
}

// The controls under the window, at any depth; the dialogs that hold them (a sheet's page) are
// drawn only through their children.
void CollectControls(const CellMapping& mapping, HWND parent, std::vector<DrawnControl>& controls) {
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    win32::ControlPainter painter = win32::PainterFor(child);
    if (painter != nullptr) controls.push_back(Drawn(mapping, child, painter));
    if (painter != win32::PaintComboBox) CollectControls(mapping, child, controls);
  }
}

std::string Describe(const DrawnControl& control) {
  return "\"" + win32::Utf16ToUtf8(win32::ReadWindowText(control.window)) + "\" (" +
         win32::Utf16ToUtf8(win32::ReadClassName(control.window)) + " id " +
         std::to_string(GetDlgCtrlID(control.window)) + ", rows " + std::to_string(control.firstRow) + "-" +
         std::to_string(control.endRow - 1) + ")";
}

void ExpectFitsWithRowsOfTheirOwn(HWND window, const std::string& name) {
  win32::ComposedScreen screen = win32::ComposeScreen({window}, kColumns, kRows);
  ASSERT_FALSE(screen.tooSmall) << name << ":\n" << screen.grid.Text();
  ASSERT_EQ(screen.windows.size(), 1u);
  const win32::PlacedWindow& placed = screen.windows.front();
  std::vector<DrawnControl> controls;
  CollectControls(placed.mapping, window, controls);
  ASSERT_FALSE(controls.empty()) << name;
  for (const DrawnControl& control : controls) {
    EXPECT_GT(control.firstRow, placed.frame.top) << name << ": " << Describe(control) << " above the client area";
    EXPECT_LT(control.endRow, placed.frame.bottom) << name << ": " << Describe(control) << " below the client area";
  }
  for (const DrawnControl& upper : controls) {
    for (const DrawnControl& lower : controls) {
      if (upper.screen.bottom > lower.screen.top) continue;  // not wholly above it
      EXPECT_LE(upper.endRow, lower.firstRow)
          << name << ": " << Describe(upper) << " and " << Describe(lower) << " share a row\n" << screen.grid.Text();
    }
  }
}

class TemplateFitTest : public TerminalFixture {
 protected:
  void SetUp() override {
    TerminalFixture::SetUp();
    messages = LoadLibraryW(win32::Utf8ToUtf16(SENDREL_MESSAGE_RESOURCES).c_str());
    ASSERT_NE(messages, nullptr);
  }
  void TearDown() override {
    if (messages != nullptr) FreeLibrary(messages);
    TerminalFixture::TearDown();
  }

  HINSTANCE messages = nullptr;
};

TEST_F(TemplateFitTest, EveryTemplateFitsTheTerminalWithARowPerLine) {
  for (const Template& shown : kTemplates) {
    SCOPED_TRACE(shown.name);
    bool checked = false;
    auto check = [&](HWND window) {
      ExpectFitsWithRowsOfTheirOwn(window, shown.name);
      checked = true;
    };
    if (shown.shown == Shown::kSheetPage) {
      WithTemplateSheet(shown.id, check);
    } else {
      WithTemplateDialog(shown.product ? product : messages, shown.id, check);
    }
    EXPECT_TRUE(checked) << shown.name << " was never shown";
  }
}

}  // namespace
}  // namespace terminaltest
