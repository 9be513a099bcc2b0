#include "console/InteractiveTerminal.h"

#include <utility>

#include "client/programcall/PcMessageLibrary.h"
#include "console/ConsoleSession.h"
#include "platform/extras/TerminalPresenter.h"
#include "platform/extras/TextEdges.h"
#include "platform/terminal/CursesPresenter.h"
#include "platform/terminal/CursesTerminal.h"

namespace {

// The help topics lie beside the resource libraries; without them help says it has no topic.
win32::HelpTopics ShippedHelpTopics() {
  return win32::HelpTopics::Load(win32::Utf16ToUtf8(programcall::ResourceDirectory()) +
                                 "hkrunnss-help.txt");
}

bool inUse = false;

}  // namespace

bool InteractiveTerminal::InUse() { return inUse; }

std::optional<std::string> InteractiveTerminal::Unavailable() {
  if (win32::CursesTerminal::Available()) return std::nullopt;
  return "there is no terminal to work in (standard input and output must be one)";
}

std::unique_ptr<InteractiveTerminal> InteractiveTerminal::Open(ConsoleSession& session,
                                                               std::ostream& err,
                                                               std::string& error) {
  std::unique_ptr<win32::CursesTerminal> terminal = win32::CursesTerminal::Open(error);
  if (terminal == nullptr) return nullptr;
  auto presenter = std::make_unique<win32::CursesPresenter>(
      std::move(terminal), ShippedHelpTopics(), session.Presenter().script());
  std::unique_ptr<InteractiveTerminal> opened(new InteractiveTerminal());
  opened->presenter_ = presenter.get();
  opened->previous_ = win32::SetPresenter(std::move(presenter));
  opened->err_ = &err;
  opened->errBuffer_ = err.rdbuf(opened->heldBack_.rdbuf());
  inUse = true;
  return opened;
}

InteractiveTerminal::~InteractiveTerminal() {
  // Installing the console's presenter again frees the curses one, which gives the terminal back.
  win32::SetPresenter(std::move(previous_));
  inUse = false;
  err_->rdbuf(errBuffer_);
  *err_ << heldBack_.str();
}
