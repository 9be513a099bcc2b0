#include "platform/extras/Presenter.h"

#include <mutex>

#include "platform/extras/HeadlessPresenter.h"

namespace win32 {
namespace {

std::mutex presenterLock;

std::unique_ptr<Presenter>& CurrentSlot() {
  // Never destroyed: a box shown by a static destructor at exit still finds a presenter.
  static auto* slot = new std::unique_ptr<Presenter>();
  return *slot;
}

}  // namespace

std::unique_ptr<Presenter> SetPresenter(std::unique_ptr<Presenter> presenter) {
  if (presenter == nullptr) presenter = std::make_unique<HeadlessPresenter>();
  std::lock_guard<std::mutex> guard(presenterLock);
  std::swap(CurrentSlot(), presenter);
  return presenter;
}

Presenter& CurrentPresenter() {
  std::lock_guard<std::mutex> guard(presenterLock);
  auto& slot = CurrentSlot();
  if (slot == nullptr) slot = std::make_unique<HeadlessPresenter>();
  return *slot;
}

}  // namespace win32
