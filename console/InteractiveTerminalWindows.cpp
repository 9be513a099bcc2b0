#include "console/InteractiveTerminal.h"

#include "console/ConsoleSession.h"
#include "platform/extras/TerminalPresenter.h"
#include "platform/win32/Window.h"

// On Windows the sheets and dialogs are real windows on the person's desktop: handing them over
// is asking the console's presenter to play only what the command scripted (the options typed
// in) and to leave the rest, boxes and menus included, to the person. Nothing is held back from
// the error stream, since no screen is drawn over the console.
namespace {

bool inUse = false;

}  // namespace

struct InteractiveTerminal::Held {
  win32::TerminalPresenter* presenter = nullptr;
};

InteractiveTerminal::InteractiveTerminal(std::unique_ptr<Held> held) : held_(std::move(held)) {}

bool InteractiveTerminal::InUse() { return inUse; }

// A service or a non-interactive logon runs on a window station nobody sees.
std::optional<std::string> InteractiveTerminal::Unavailable() {
  USEROBJECTFLAGS flags{};
  DWORD needed = 0;
  HWINSTA station = GetProcessWindowStation();
  if (station != nullptr &&
      GetUserObjectInformationW(station, UOI_FLAGS, &flags, sizeof flags, &needed) &&
      (flags.dwFlags & WSF_VISIBLE) != 0) {
    return std::nullopt;
  }
  return "there is no desktop to show the windows on (the console runs where nobody sees it)";
}

std::unique_ptr<InteractiveTerminal> InteractiveTerminal::Open(ConsoleSession& session,
                                                               std::ostream&, std::string& error) {
  if (auto why = Unavailable()) {
    error = *why;
    return nullptr;
  }
  auto held = std::make_unique<Held>();
  held->presenter = &session.Presenter();
  held->presenter->HandOverToPerson();
  inUse = true;
  return std::unique_ptr<InteractiveTerminal>(new InteractiveTerminal(std::move(held)));
}

InteractiveTerminal::~InteractiveTerminal() {
  held_->presenter->TakeBack();
  inUse = false;
}
