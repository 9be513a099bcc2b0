// The presenter: the one place where what the window system shows meets a person or a script.
// Message boxes go to the current presenter; the headless presenter answers them from a script
// and records them, the terminal presenter writes them to a terminal.
//
// The presenter is process-wide and, like the window system, belongs to the user-interface
// thread: install, replace and use it from that thread only. A reference from CurrentPresenter
// is valid until the next SetPresenter.
#pragma once

#include <memory>
#include <string>

#include "platform/win32/WinTypes.h"

namespace win32 {

// One message box as MessageBoxW asks for it.
struct MessageBoxRequest {
  HWND owner = nullptr;
  std::u16string text;
  std::u16string caption;
  UINT style = 0;
};

class Presenter {
 public:
  virtual ~Presenter() = default;

  // Shows the box modally and returns the result (IDOK, IDYES, ...) of the button pressed.
  virtual int ShowMessageBox(const MessageBoxRequest& box) = 0;
};

// Makes `presenter` current and returns the previous one. A null argument brings back a
// headless presenter that answers every box with its default button.
std::unique_ptr<Presenter> SetPresenter(std::unique_ptr<Presenter> presenter);

// The current presenter; a headless one until SetPresenter is called.
Presenter& CurrentPresenter();

}  // namespace win32
