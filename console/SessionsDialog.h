// The module's sessions dialog, run by the console for a command: the console builds the
// session list through the module's list constructor (export 83), appends one of its own
// items per host session, hands the list to the dialog constructor (export 82) and shows the
// dialog (export 87) under a SessionsDialogScript. Whenever the open dialog waits for input,
// that is once it has handled everything the last step caused (a chosen menu command arrives
// as a posted message), the command's work takes its next step through a SessionsDialogWindow;
// once the work says it is done the dialog is closed with Escape, and afterwards deleted
// through its virtual destructor, which deletes the list and the items.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "console/HostSessions.h"
#include "console/ModuleEntryPoints.h"
#include "console/TracedExport.h"
#include "platform/afx/CString.h"

class ConsoleSession;
class CZLSActiveSessionDialog;
class SessionsDialogScript;
class SessionsDialogWindow;

class SessionsDialog {
 public:
  // One step of a command's work on the open dialog; true when the work is done.
  using Work = std::function<bool(SessionsDialogWindow& window, SessionsDialogScript& script)>;

  // REQUIRES: session outlives this object.
  explicit SessionsDialog(ConsoleSession& session) : session_(session) {}

  // Binds the three exports; false when one is missing (the reason went to err). Binding
  // installs the transport to the host as well.
  bool Bind();

  // Shows the dialog with the sessions of `system` under the name `displayName` and runs
  // `work` on it, a step each time it waits for input, until the work is done. False when the dialog could not be run, with the
  // reason in *failure; the module's message boxes have gone to the console's presenter.
  // REQUIRES: Bind() succeeded.
  bool Run(const CString& system, const CString& displayName,
           const std::vector<HostSession>& sessions, const Work& work, std::string* failure);

  // Shows the dialog to the person at the terminal, who works it until closing it; false when
  // it could not be worked, with the reason in *failure. REQUIRES: Bind() succeeded, and the
  // current presenter is one a person works (InteractiveTerminal.h).
  bool Show(const CString& system, const CString& displayName,
            const std::vector<HostSession>& sessions, std::string* failure);

 private:
  struct DeleteDialog {
    void operator()(CZLSActiveSessionDialog* dialog) const;
  };
  // The dialog of the system's sessions, owning its list and the console's items in it.
  std::unique_ptr<CZLSActiveSessionDialog, DeleteDialog> Make(
      const CString& system, const CString& displayName, const std::vector<HostSession>& sessions);
  // Shows the dialog until it closes; false with the reason in *failure when it failed.
  bool Worked(CZLSActiveSessionDialog* dialog, std::string* failure);

  ConsoleSession& session_;
  TracedExport<entrypoints::CZLSActiveSessionListFn> makeList_;
  TracedExport<entrypoints::CZLSActiveSessionDialogFn> makeDialog_;
  TracedExport<entrypoints::ShowDialogFn> showDialog_;
};
