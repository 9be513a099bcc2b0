// The presenter: the one place where what the window system shows meets a person or a script.
// The window system tells the current presenter what happens to its windows (created, text,
// enabled and visible state, focus, cursor, help requests), and asks it for input whenever a
// modal loop (a dialog, a property sheet, a message box) or GetMessageW finds the queue empty,
// and for the choice in a tracked pop-up menu. A presenter answers input requests only through
// the input a person would give (platform/extras/HeadlessDriver.h), or fails loudly; it never
// leaves a loop waiting.
//
// The headless presenter answers from a script and records everything; the terminal presenter
// writes message boxes to a terminal and reads their answers; the curses presenter
// (platform/terminal) draws every window for a person and takes their keys and clicks.
//
// The presenter is process-wide and, like the window system, belongs to the user-interface
// thread: install, replace and use it from that thread only. A reference from CurrentPresenter
// is valid until the next SetPresenter.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/win32/WindowTypes.h"

namespace win32 {

// One message box as MessageBoxW asks for it.
struct MessageBoxRequest {
  HWND owner = nullptr;
  std::u16string text;
  std::u16string caption;
  UINT style = 0;
};

// What changed about a window.
enum class WindowEventKind {
  kCreated,
  kDestroyed,
  kTextChanged,
  kEnabledChanged,
  kVisibilityChanged,
  kStyleChanged,
  kFocusChanged,   // `window` has the focus now (null: nobody)
  kActivated,      // `window` is the active window now (null: none)
  kCursorChanged,  // `cursor` is shown now
};

// What happened, with the window's state right after it: its class, text, style (WS_VISIBLE
// and WS_DISABLED hold its visible and enabled state), id and parent.
struct WindowEvent {
  WindowEventKind kind = WindowEventKind::kCreated;
  HWND window = nullptr;
  HCURSOR cursor = nullptr;
  std::u16string className;
  std::u16string text;
  DWORD style = 0;
  int id = 0;
  HWND parent = nullptr;
};

// A request to a help viewer.
struct HelpRequest {
  enum class Viewer { kWinHelp, kHtmlHelp };
  Viewer viewer = Viewer::kHtmlHelp;
  HWND caller = nullptr;
  std::u16string file;
  UINT command = 0;
  ULONG_PTR data = 0;
};

// A pop-up menu being tracked.
struct TrackedMenuRequest {
  HMENU menu = nullptr;
  HWND owner = nullptr;
  UINT flags = 0;
  POINT at{};
  bool menuBar = false;  // the window's menu bar, worked from the keyboard (F10, Alt)
  WCHAR mnemonic = 0;    // for a menu bar: the menu to open first, by its mnemonic (Alt+letter)
};

// A loop waiting for input: a modal window, with the request when it is a message box. For
// GetMessageW outside modal loops the window is the active window (or null).
struct InputRequest {
  HWND window = nullptr;
  const MessageBoxRequest* box = nullptr;
};

// Thrown by a presenter that cannot supply the input a loop waits for, so the loop ends
// instead of hanging.
class PresenterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Presenter {
 public:
  virtual ~Presenter() = default;

  // What happened to the windows; nothing by default.
  virtual void Observe(const WindowEvent& event) {}

  // A help viewer was asked to show something; nothing by default.
  virtual void ShowHelp(const HelpRequest& request) {}

  // A modal loop starts for the window, and ends with its result.
  virtual void ModalLoopStarted(const InputRequest& request) {}
  virtual void ModalLoopEnded(HWND window, INT_PTR result) {}

  // Gives the input the waiting loop needs: for a message box, the button ShowMessageBox
  // chose is pressed; any other window is left to SupplyWindowInput. A presenter that shows
  // message boxes as windows a person works may take over the whole request.
  virtual void SupplyInput(const InputRequest& request);

  // The button (IDOK, IDYES, ...) a person presses in the box.
  virtual int ShowMessageBox(const MessageBoxRequest& box) = 0;

  // Acts on the waiting window (null: no window is active) as a person would, or throws
  // PresenterError.
  virtual void SupplyWindowInput(HWND window) = 0;

  // The command a person chooses in the menu (0: the menu is dismissed).
  virtual UINT ChooseMenuItem(const TrackedMenuRequest& request) = 0;
};

// Makes `presenter` current and returns the previous one. A null argument brings back a
// headless presenter that answers every box with its default button.
std::unique_ptr<Presenter> SetPresenter(std::unique_ptr<Presenter> presenter);

// The current presenter; a headless one until SetPresenter is called.
Presenter& CurrentPresenter();

}  // namespace win32
