#include "console/SessionsDialog.h"

#include <exception>
#include <memory>
#include <new>

#include "console/ConsoleSession.h"
#include "console/ConsoleSessionItem.h"
#include "console/ScriptedDialogPresenter.h"
#include "console/SessionsDialogWindow.h"
#include "module/dialogs/CZLSActiveSessionDialog.h"
#include "module/dialogs/CZLSActiveSessionList.h"
#include "platform/afx/CObList.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CTypedPtrList.h"
#include "platform/extras/PresenterScope.h"

namespace {

// An object that an exported constructor makes on storage of the console's: the console
// knows the class by its declaration only, so once made the object is used through its class
// library base and deleted through the base's virtual destructor, which the module's class
// overrides. Storage whose constructor never ran is freed as plain storage.
template <typename Object, typename Base>
class ExportedObject {
 public:
  ExportedObject() : storage_(::operator new(sizeof(Object))) {}
  ~ExportedObject() {
    if (made_) {
      delete base_;
    } else {
      ::operator delete(storage_);
    }
  }
  ExportedObject(const ExportedObject&) = delete;
  ExportedObject& operator=(const ExportedObject&) = delete;

  // Where the constructor builds the object.
  Object* storage() const { return static_cast<Object*>(storage_); }
  // The constructor has run.
  Base& Made() {
    made_ = true;
    base_ = storage();
    return *base_;
  }
  // Gives up ownership of a made object; it is no longer deleted here.
  void Release() { made_ = false, storage_ = nullptr; }

 private:
  void* storage_;
  Base* base_ = nullptr;
  bool made_ = false;
};

using SessionItems = CTypedPtrList<CObList, CZLSActiveSessionItem*>;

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
  ExportedObject<CZLSActiveSessionList, SessionItems> list;
  makeList_(list.storage(), system, displayName);
  SessionItems& items = list.Made();
  for (const HostSession& hostSession : sessions) {
    auto item = std::make_unique<ConsoleSessionItem>(hostSession);
    items.AddTail(item.get());
    item.release();  // the list owns it now
  }

  ExportedObject<CZLSActiveSessionDialog, CObject> dialog;
  makeDialog_(dialog.storage(), list.storage());
  list.Release();  // the dialog owns it now
  dialog.Made();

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
    showDialog_(dialog.storage());
  } catch (const std::exception& error) {
    *failure = std::string("the sessions dialog could not be worked: ") + error.what();
    return false;
  }
  if (!worked) *failure = "the sessions dialog did not open";
  return worked;
}
