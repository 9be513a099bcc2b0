/*
 * Hands the terminal to a person by swapping the installed presenter for a curses one and pointing
 * the error stream at a memory buffer. Open makes both changes and keeps what it replaced in Held,
 * and the destructor puts them back in the same order. The inUse flag is shared by the whole
 * process and follows that lifetime.
 */
#include "console/InteractiveTerminal.h"

#include <sstream>
#include <utility>

#include "client/programcall/PcMessageLibrary.h"
#include "console/ConsoleSession.h"
#include "platform/extras/Presenter.h"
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

struct InteractiveTerminal::Held {
  std::unique_ptr<win32::Presenter> previous;
  std::ostream* err = nullptr;
  std::streambuf* errBuffer = nullptr;  // err's own, while it writes to heldBack
  std::ostringstream heldBack;
};

InteractiveTerminal::InteractiveTerminal(std::unique_ptr<Held> held) : held_(std::move(held)) {}

std::unique_ptr<InteractiveTerminal> InteractiveTerminal::Open(ConsoleSession& session,
                                                               std::ostream& err,
                                                               std::string& error) {
  // The terminal is opened before anything is replaced, so a failure here leaves the presenter and
  // the error stream as they were.
  std::unique_ptr<win32::CursesTerminal> terminal = win32::CursesTerminal::Open(error);
  if (terminal == nullptr) return nullptr;
  auto presenter = std::make_unique<win32::CursesPresenter>(
      std::move(terminal), ShippedHelpTopics(), session.Presenter().script());
  auto held = std::make_unique<Held>();
  held->previous = win32::SetPresenter(std::move(presenter));
  held->err = &err;
  // rdbuf returns the buffer it replaces, which must be kept because the stream does not own it.
  held->errBuffer = err.rdbuf(held->heldBack.rdbuf());
  inUse = true;
  return std::unique_ptr<InteractiveTerminal>(new InteractiveTerminal(std::move(held)));
}

InteractiveTerminal::~InteractiveTerminal() {
  // Installing the console's presenter again frees the curses one, which gives the terminal back.
  win32::SetPresenter(std::move(held_->previous));
  inUse = false;
  // The stream needs its own buffer back before the held text is written; otherwise the text would
  // go into heldBack again and be lost with it.
  held_->err->rdbuf(held_->errBuffer);
  *held_->err << held_->heldBack.str();
}
