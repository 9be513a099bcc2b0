// The module's sessions dialog, run by the console for a command: the console builds the
// session list through the module's list constructor (export 83), appends one of its own
// items per host session, hands the list to the dialog constructor (export 82) and shows the
// dialog (export 87) under a ScriptedDialogPresenter. While the dialog is open, the command's
// work acts on it through a SessionsDialogWindow; the dialog is closed with Escape afterwards
// and deleted through its virtual destructor, which deletes the list and the items.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "console/HostSessions.h"
#include "console/ModuleEntryPoints.h"
#include "console/TracedExport.h"
#include "platform/afx/CString.h"

class ConsoleSession;
class ScriptedDialogPresenter;
class SessionsDialogWindow;

class SessionsDialog {
 public:
  using Work = std::function<void(SessionsDialogWindow& window, ScriptedDialogPresenter& presenter)>;

  // REQUIRES: session outlives this object.
  explicit SessionsDialog(ConsoleSession& session) : session_(session) {}

  // Binds the three exports; false when one is missing (the reason went to err). Binding
  // installs the transport to the host as well.
  bool Bind();

  // Shows the dialog with the sessions of `system` under the name `displayName` and runs
  // `work` on it once it waits for input. False when the dialog could not be run, with the
  // reason in *failure; the module's message boxes have gone to the console's presenter.
  // REQUIRES: Bind() succeeded.
  bool Run(const CString& system, const CString& displayName,
           const std::vector<HostSession>& sessions, const Work& work, std::string* failure);

 private:
  ConsoleSession& session_;
  TracedExport<entrypoints::CZLSActiveSessionListFn> makeList_;
  TracedExport<entrypoints::CZLSActiveSessionDialogFn> makeDialog_;
  TracedExport<entrypoints::ShowDialogFn> showDialog_;
};
