/*
 * Builds the module's session list and dialog through bound exports, then shows the dialog for a
 * step function or a person to work. Bind must succeed first, since Make and Worked call the
 * exports it binds. Ownership moves along a chain: each item to the list, the list to the dialog,
 * and the dialog to a unique_ptr with its own deleter, so all of it goes when Run or Show returns.
 */
#include "console/SessionsDialog.h"

#include <exception>
#include <memory>
#include <new>
#include <utility>

#include "console/ConsoleSession.h"
#include "console/ConsoleSessionItem.h"
#include "console/ModuleObjectStorage.h"
#include "console/SessionsDialogScript.h"
#include "console/SessionsDialogWindow.h"
#include "module/dialogs/CZLSActiveSessionDialog.h"
#include "module/dialogs/CZLSActiveSessionList.h"

void SessionsDialog::DeleteDialog::operator()(CZLSActiveSessionDialog* dialog) const {
  DeleteActiveSessionDialog(dialog);
}

bool SessionsDialog::Bind() {
  makeList_ = session_.Export(entrypoints::kCZLSActiveSessionList);
  if (makeList_ == nullptr) return false;
  makeDialog_ = session_.Export(entrypoints::kCZLSActiveSessionDialog);
  if (makeDialog_ == nullptr) return false;
  showDialog_ = session_.Export(entrypoints::kShowDialog);
  return showDialog_ != nullptr;
}

std::unique_ptr<CZLSActiveSessionDialog, SessionsDialog::DeleteDialog> SessionsDialog::Make(
    const CString& system, const CString& displayName, const std::vector<HostSession>& sessions) {
  ModuleObjectStorage<CZLSActiveSessionList> listStorage;
  makeList_(listStorage.get(), system, displayName);
  std::unique_ptr<CZLSActiveSessionList> list(listStorage.Constructed());
  for (const HostSession& hostSession : sessions) {
    auto item = std::make_unique<ConsoleSessionItem>(hostSession);
    // Appended before the release, so that if AddTail throws, the unique_ptr still frees the item.
    list->AddTail(item.get());
    item.release();  // the list owns it now
  }

  ModuleObjectStorage<CZLSActiveSessionDialog> dialogStorage;
  makeDialog_(dialogStorage.get(), list.get());
  list.release();  // the dialog owns it now
  return std::unique_ptr<CZLSActiveSessionDialog, DeleteDialog>(dialogStorage.Constructed());
}

bool SessionsDialog::Run(const CString& system, const CString& displayName,
                         const std::vector<HostSession>& sessions, const Work& work,
                         std::string* failure) {
  auto dialog = Make(system, displayName, sessions);
  SessionsDialogScript script(session_);
  bool worked = false;
  // A queued step runs for one wait only, so unfinished work queues it again: work that is done on
  // its third step is queued three times in all. The lambda holds step, worked and script by
  // reference, so these locals must outlive the showing of the dialog.
  SessionsDialogScript::Step step = [&](HWND window) {
    SessionsDialogWindow dialogWindow(window, script);
    if (!work(dialogWindow, script)) {
      script.ScriptInput(step);
      return;
    }
    worked = true;
    dialogWindow.Close();
  };
  // The first step is queued before the dialog is shown, because showDialog_ returns only after
  // the dialog has closed.
  script.ScriptInput(step);
  if (!Worked(dialog.get(), failure)) return false;
  if (!worked) *failure = "the sessions dialog did not open";
  return worked;
}

bool SessionsDialog::Show(const CString& system, const CString& displayName,
                          const std::vector<HostSession>& sessions, std::string* failure) {
  auto dialog = Make(system, displayName, sessions);
  return Worked(dialog.get(), failure);
}

bool SessionsDialog::Worked(CZLSActiveSessionDialog* dialog, std::string* failure) {
  // Exceptions derived from std::exception become the failure text; others pass on to the caller.
  try {
    showDialog_(dialog);
  } catch (const std::exception& error) {
    *failure = std::string("the sessions dialog could not be worked: ") + error.what();
    return false;
  }
  return true;
}
