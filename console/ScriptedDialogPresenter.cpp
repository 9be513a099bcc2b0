/*
 * Keeps each box's text, then returns the wrapped presenter's answer.
 */
#include "console/ScriptedDialogPresenter.h"

int ScriptedDialogPresenter::ShowMessageBox(const win32::MessageBoxRequest& box) {
  boxTexts_.push_back(box.text);
  return boxes_.ShowMessageBox(box);
}
