// What the in-process terminal tests share: the test pages and the product's resource library
// loaded by file name, a headless presenter that cancels whatever is left open, and running one
// of the demo dialogs with a body that acts on it while it waits for input.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "platform/extras/HeadlessPresenter.h"
#include "platform/extras/PresenterScope.h"
#include "platform/terminal/ScreenComposer.h"
#include "platform/win32/WindowTypes.h"

namespace terminaltest {

class TerminalFixture : public testing::Test {
 protected:
  using Body = std::function<void(HWND window)>;

  void SetUp() override;
  void TearDown() override;

  // Runs the dialog; `body` acts on it the first time it waits for input, then it is cancelled.
  void WithOrderSheet(const Body& body);
  void WithSessionsWindow(const Body& body);
  void WithTemplateSheet(int templateId, const Body& body);
  void WithTemplateDialog(HINSTANCE library, int templateId, const Body& body);

  // The current page of the sheet, and one of its controls.
  static HWND PageOf(HWND sheet);
  static HWND ControlOf(HWND sheet, int id);

  // The screen of the window alone.
  static win32::ComposedScreen Screen(HWND window, int columns = 100, int rows = 32);
  // The first cell (column, row) where the text stands on the screen; (-1, -1) when nowhere.
  static POINT Find(const win32::CellGrid& grid, std::u16string_view text);

  HINSTANCE testPages = nullptr;
  HINSTANCE product = nullptr;
  win32::PresenterScope<win32::HeadlessPresenter> presenter{win32::HeadlessPresenter::Unscripted::kCancel};
};

}  // namespace terminaltest
