#include "client/console/ConsoleCommandGuard.h"

namespace {

// The guards held on this thread and not stepped aside.
int& HeldGuards() {
  thread_local int held = 0;
  return held;
}

}  // namespace

ConsoleCommandGuard::ConsoleCommandGuard() { ++HeldGuards(); }

ConsoleCommandGuard::~ConsoleCommandGuard() { StepAside(); }

void ConsoleCommandGuard::StepAside() {
  if (!holding_) return;
  holding_ = false;
  --HeldGuards();
}

bool ConsoleCommandActive() { return HeldGuards() > 0; }
