#include "console/InteractiveTerminal.h"

// The Windows console's presenter answers every dialog that waits with nothing scripted (it
// cancels it, as a script's end), so it cannot yet leave the real windows to a person: the
// commands say so and exit 2, as they do on Linux without a terminal.
namespace {

constexpr const char* kNoPerson =
    "the Windows console cannot hand its windows to a person yet; run the command without "
    "--interactive";

}  // namespace

bool InteractiveTerminal::InUse() { return false; }

std::optional<std::string> InteractiveTerminal::Unavailable() { return kNoPerson; }

std::unique_ptr<InteractiveTerminal> InteractiveTerminal::Open(ConsoleSession&, std::ostream&,
                                                               std::string& error) {
  error = kNoPerson;
  return nullptr;
}

InteractiveTerminal::~InteractiveTerminal() = default;
