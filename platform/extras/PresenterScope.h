// A presenter made current for the lifetime of a scope: the previous presenter comes back on
// every exit. The scope owns the presenter it installed and hands out a typed reference to it,
// so a test can script and read a HeadlessPresenter that MessageBoxW is using.
#pragma once

#include <memory>
#include <utility>

#include "platform/extras/Presenter.h"

namespace win32 {

template <typename PresenterType>
class PresenterScope {
 public:
  template <typename... Arguments>
  explicit PresenterScope(Arguments&&... arguments) {
    auto presenter = std::make_unique<PresenterType>(std::forward<Arguments>(arguments)...);
    installed_ = presenter.get();
    previous_ = SetPresenter(std::move(presenter));
  }
  ~PresenterScope() { SetPresenter(std::move(previous_)); }
  PresenterScope(const PresenterScope&) = delete;
  PresenterScope& operator=(const PresenterScope&) = delete;

  // The presenter this scope installed; valid for the scope's lifetime.
  PresenterType& presenter() const { return *installed_; }
  PresenterType* operator->() const { return installed_; }

 private:
  PresenterType* installed_ = nullptr;
  std::unique_ptr<Presenter> previous_;
};

}  // namespace win32
