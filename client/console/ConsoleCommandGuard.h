// The console services library's command guard: a console command that opens dialogs of its
// own holds one from its start to its end, so the console does not start a second command in
// the middle of it. Before the command shows a modal dialog it steps the guard aside, because
// the dialog's own commands run inside the console's command then. Guards nest; the console
// asks ConsoleCommandActive before it starts a command.
#pragma once

class ConsoleCommandGuard {
 public:
  ConsoleCommandGuard();
  // Ends the guard, stepped aside or not.
  ~ConsoleCommandGuard();
  ConsoleCommandGuard(const ConsoleCommandGuard&) = delete;
  ConsoleCommandGuard& operator=(const ConsoleCommandGuard&) = delete;

  // The command no longer blocks others; once stepped aside, it stays so until destroyed.
  void StepAside();

 private:
  bool holding_ = true;
};

// True while a guard is held on this thread and not stepped aside.
bool ConsoleCommandActive();
