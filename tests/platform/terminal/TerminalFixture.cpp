/*
 * Runs demo dialogs under a headless presenter so that a test body can inspect them while they are
 * open. Each With function first queues the body as scripted input and then runs the dialog, in
 * that order, because the run comes back only once the dialog has ended. Inside the body, Screen
 * composes the window into a grid, and Find locates text in it.
 */
#include "tests/platform/terminal/TerminalFixture.h"

#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Prsht.h"
#include "platform/win32/Window.h"
#include "tests/platform/terminal/DemoDialogs.h"

namespace terminaltest {
namespace {

// Acts on the dialog, then cancels it unless the body ended it.
void Script(win32::HeadlessPresenter& presenter, const std::function<void(HWND)>& body) {
  // The body is captured by value because the script runs after this function has returned.
  presenter.ScriptInput([body](HWND window) {
    body(window);
    // Without this Escape, a body that leaves its dialog open would keep the run from ending.
    if (IsWindow(window) && IsWindowVisible(window)) win32::HeadlessDriver::PressKey(VK_ESCAPE);
  });
}

}  // namespace

void TerminalFixture::SetUp() {
  testPages = LoadLibraryW(win32::Utf8ToUtf16(SENDREL_TEST_PAGES_LIBRARY).c_str());
  product = LoadLibraryW(win32::Utf8ToUtf16(SENDREL_PRODUCT_RESOURCES).c_str());
  ASSERT_NE(testPages, nullptr);
  ASSERT_NE(product, nullptr);
}

// GoogleTest calls this even when an assertion in SetUp failed, so either handle may be null.
void TerminalFixture::TearDown() {
  if (testPages != nullptr) FreeLibrary(testPages);
  if (product != nullptr) FreeLibrary(product);
}

void TerminalFixture::WithOrderSheet(const Body& body) {
  Script(presenter.presenter(), body);
  RunOrderSheet(testPages);
}

void TerminalFixture::WithSessionsWindow(const Body& body) {
  Script(presenter.presenter(), body);
  RunSessionsWindow(product);
}

void TerminalFixture::WithTemplateSheet(int templateId, const Body& body) {
  Script(presenter.presenter(), body);
  RunTemplateSheet(product, templateId);
}

void TerminalFixture::WithTemplateDialog(HINSTANCE library, int templateId, const Body& body) {
  Script(presenter.presenter(), body);
  RunTemplateDialog(library, templateId);
}

HWND TerminalFixture::PageOf(HWND sheet) { return PropSheet_GetCurrentPageHwnd(sheet); }

HWND TerminalFixture::ControlOf(HWND sheet, int id) { return GetDlgItem(PageOf(sheet), id); }

win32::ComposedScreen TerminalFixture::Screen(HWND window, int columns, int rows) {
  return win32::ComposeScreen({window}, columns, rows);
}

// Gives the first match from the top, as column and row, or -1 for both.
POINT TerminalFixture::Find(const win32::CellGrid& grid, std::u16string_view text) {
  for (int row = 0; row < grid.rows(); ++row) {
    std::size_t at = grid.Row(row).find(text);
    if (at != std::u16string::npos) return POINT{static_cast<LONG>(at), row};
  }
  return POINT{-1, -1};
}

}  // namespace terminaltest
