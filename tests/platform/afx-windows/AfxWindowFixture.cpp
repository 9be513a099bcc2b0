/*
 * Supplies the plain window class, the dialog frame and the cleanup that the window tests share.
 * PlainClass registers its class on first use, so MakePlainWindow needs no setup call. Messages
 * that reach the class's procedure are noted in one process-wide list, which the fixture's SetUp
 * empties.
 */
#include "tests/platform/afx-windows/AfxWindowFixture.h"

#include "platform/afx/AfxHandleMaps.h"
#include "platform/win32/Messages.h"

namespace afxtest {
namespace {

LRESULT CALLBACK PlainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  PlainMessages().push_back(message);
  if (message == WM_APP + 1) return kPlainAnswer;
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

std::vector<UINT>& PlainMessages() {
  static std::vector<UINT> messages;
  return messages;
}

LPCWSTR PlainClass() {
  static bool registered = [] {
    WNDCLASSEXW description{};
    description.cbSize = sizeof(description);
    description.lpfnWndProc = PlainProcedure;
    description.lpszClassName = u"AfxTestWindow";
    return RegisterClassExW(&description) != 0;
  }();
  EXPECT_TRUE(registered);
  return u"AfxTestWindow";
}

HWND MakePlainWindow(HWND parent, DWORD style, int id) {
  return CreateWindowExW(0, PlainClass(), u"plain", style, 0, 0, 200, 100, parent,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
}

win32::DialogTemplateWriter::Frame DialogFrame(std::u16string_view title) {
  win32::DialogTemplateWriter::Frame frame;
  frame.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  frame.cx = 200;
  frame.cy = 120;
  frame.title = title;
  return frame;
}

void AfxWindowFixture::TearDown() {
  for (HWND window : made_) {
    // A test, or the destruction of a parent, may already have ended this window.
    if (IsWindow(window)) DestroyWindow(window);
  }
  // Temporary wrappers are deleted when the lock count falls back to zero, so an empty lock and
  // unlock flushes them.
  AfxLockTempMaps();
  AfxUnlockTempMaps();
}

}  // namespace afxtest
