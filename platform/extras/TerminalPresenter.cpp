/*
 * Answers the window system's requests by writing to one stream. Boxes are translated into a
 * TerminalBox and answered by WriteTerminalBox; waiting windows take the next scripted action,
 * then a single cancellation, then an exception.
 */
#include "platform/extras/TerminalPresenter.h"

#include <ostream>
#include <string>
#include <utility>

#include "platform/extras/MessageBoxButtons.h"
#include "platform/extras/TerminalBoxText.h"
#include "platform/extras/TerminalDismissals.h"
#include "platform/extras/TerminalText.h"
#include "platform/extras/WindowFacts.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"
#include "platform/extras/TextEdges.h"

namespace win32 {

TerminalPresenter::TerminalPresenter(std::ostream& out) : out_(out) {}

TerminalPresenter::TerminalPresenter(std::ostream& out, std::istream& in) : out_(out), in_(&in) {}

int TerminalPresenter::ShowMessageBox(const MessageBoxRequest& box) {
  ++boxesShown_;
  // The icon is a field of several bits, so it is masked and compared whole: MB_ICONERROR (0x10)
  // shares a bit with MB_ICONWARNING (0x30).
  TerminalBox shown{box.caption, box.text, (box.style & MB_ICONMASK) == MB_ICONWARNING,
                    MessageBoxButtons(box.style), DefaultMessageBoxButton(box.style)};
  return WriteTerminalBox(shown, out_, in_);
}

void TerminalPresenter::ScriptInput(Action action) { script_->Add(std::move(action)); }

void TerminalPresenter::SupplyWindowInput(HWND window) {
  // Null is tested first, so a request without a window uses up no scripted action.
  if (window != nullptr && script_->PlayNext(window)) return;
  if (window == nullptr || !dismissals_.CancelDialog(window, out_)) {
    throw PresenterError("the terminal cannot show the window \"" + Utf16ToUtf8(ReadWindowText(window)) + "\"");
  }
}

UINT TerminalPresenter::ChooseMenuItem(const TrackedMenuRequest& request) {
  TerminalDismissals::DismissMenu(out_);
  // Zero stands for no command chosen.
  return 0;
}

void TerminalPresenter::ShowHelp(const HelpRequest& request) {
  out_ << "help: " << TerminalText(request.file) << " (command " << request.command << ", topic "
       << request.data << ")\n";
  out_.flush();
}

}  // namespace win32
