#include "console/SessionsDialog.h"

#include <exception>
#include <memory>
#include <new>
#include <utility>

#include "console/ConsoleSession.h"
#include "console/ConsoleSessionItem.h"
#include "console/ScriptedDialogPresenter.h"
#include "console/SessionsDialogWindow.h"
#include "module/dialogs/CZLSActiveSessionDialog.h"
#include "module/dialogs/CZLSActiveSessionList.h"
#include "platform/extras/PresenterScope.h"

namespace {

// Storage for an object that an exported constructor makes: the console allocates it, the
// module's constructor fills it. Freed as plain storage unless the constructor ran.
template <typename Object>
class ConstructionStorage {
 public:
  ConstructionStorage() : storage_(::operator new(sizeof(Object))) {}
  ~ConstructionStorage() { ::operator delete(storage_); }
  ConstructionStorage(const ConstructionStorage&) = delete;
  ConstructionStorage& operator=(const ConstructionStorage&) = delete;

  Object* get() const { return static_cast<Object*>(storage_); }
  // The constructor has run: the object is whole and owns the storage from now on.
  Object* Constructed() { return static_cast<Object*>(std::exchange(storage_, nullptr)); }

 private:
  void* storage_;
};

struct DeleteDialog {
  void operator()(CZLSActiveSessionDialog* dialog) const { DeleteActiveSessionDialog(dialog); }
};

}  // namespace

bool SessionsDialog::Bind() {
  makeList_ = session_.Export(entrypoints::kCZLSActiveSessionList);
  if (makeList_ == nullptr) return false;
  makeDialog_ = session_.Export(entrypoints::kCZLSActiveSessionDialog);
  if (makeDialog_ == nullptr) return false;
  showDialog_ = session_.Export(entrypoints::kShowDialog);
  return showDialog_ != nullptr;
}

bool SessionsDialog::Run(const CString& system, const CString& displayName,
                         const std::vector<HostSession>& sessions, const Work& work,
                         std::string* failure) {
  ConstructionStorage<CZLSActiveSessionList> listStorage;
  makeList_(listStorage.get(), system, displayName);
  std::unique_ptr<CZLSActiveSessionList> list(listStorage.Constructed());
  for (const HostSession& hostSession : sessions) {
    auto item = std::make_unique<ConsoleSessionItem>(hostSession);
    list->AddTail(item.get());
    item.release();  // the list owns it now
  }

  ConstructionStorage<CZLSActiveSessionDialog> dialogStorage;
  makeDialog_(dialogStorage.get(), list.get());
  list.release();  // the dialog owns it now
  std::unique_ptr<CZLSActiveSessionDialog, DeleteDialog> dialog(dialogStorage.Constructed());

  win32::PresenterScope<ScriptedDialogPresenter> scope(win32::CurrentPresenter());
  bool worked = false;
  win32::HeadlessPresenter::Action step = [&](HWND window) {
    SessionsDialogWindow dialogWindow(window, scope.presenter());
    if (!work(dialogWindow, scope.presenter())) {
      scope->ScriptInput(step);
      return;
    }
    worked = true;
    dialogWindow.Close();
  };
  scope->ScriptInput(step);
  try {
    showDialog_(dialog.get());
  } catch (const std::exception& error) {
    *failure = std::string("the sessions dialog could not be worked: ") + error.what();
    return false;
  }
  if (!worked) *failure = "the sessions dialog did not open";
  return worked;
}
