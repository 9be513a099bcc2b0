// The presenter a console command installs while it works a module's dialog itself: dialogs
// and tracked menus get the input the command scripts (HeadlessPresenter), while every message
// box goes on to the console's own presenter, so it is printed as a warning the way the other
// commands print the module's boxes. The texts of the boxes are kept, in order, for the
// command to say why something failed.
#pragma once

#include <string>
#include <vector>

#include "platform/extras/HeadlessPresenter.h"

class ScriptedDialogPresenter : public win32::HeadlessPresenter {
 public:
  // REQUIRES: boxes outlives this presenter.
  explicit ScriptedDialogPresenter(win32::Presenter& boxes) : boxes_(boxes) {}

  int ShowMessageBox(const win32::MessageBoxRequest& box) override;

  // The texts of every box shown so far, oldest first.
  const std::vector<std::u16string>& boxTexts() const { return boxTexts_; }

 private:
  win32::Presenter& boxes_;
  std::vector<std::u16string> boxTexts_;
};
