/*
 * Holds the process's single current presenter and supplies the default handling of input
 * requests. The slot starts empty and is filled with a headless presenter on first use.
 */
#include "platform/extras/Presenter.h"

#include <string>

#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/HeadlessPresenter.h"

namespace win32 {
namespace {

std::unique_ptr<Presenter>& CurrentSlot() {
  // Never destroyed: a box shown by a static destructor at exit still finds a presenter.
  static auto* slot = new std::unique_ptr<Presenter>();
  return *slot;
}

}  // namespace

void Presenter::SupplyInput(const InputRequest& request) {
  if (request.box == nullptr) {
    SupplyWindowInput(request.window);
    return;
  }
  int answer = ShowMessageBox(*request.box);
  // The answer is given by pressing the real button, so an answer the box does not offer raises an
  // error instead of leaving the loop waiting.
  if (!HeadlessDriver::PressButton(request.window, answer)) {
    throw PresenterError("the message box has no button for the answer " + std::to_string(answer));
  }
}

std::unique_ptr<Presenter> SetPresenter(std::unique_ptr<Presenter> presenter) {
  if (presenter == nullptr) presenter = std::make_unique<HeadlessPresenter>();
  // After the swap the parameter holds the previous presenter, which is null if none was ever set
  // or asked for.
  std::swap(CurrentSlot(), presenter);
  return presenter;
}

Presenter& CurrentPresenter() {
  auto& slot = CurrentSlot();
  if (slot == nullptr) slot = std::make_unique<HeadlessPresenter>();
  return *slot;
}

}  // namespace win32
