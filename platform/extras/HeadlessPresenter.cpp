#include "platform/extras/HeadlessPresenter.h"

#include "platform/extras/MessageBoxButtons.h"

namespace win32 {

int HeadlessPresenter::ShowMessageBox(const MessageBoxRequest& box) {
  int answer = DefaultMessageBoxButton(box.style);
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  boxes_.push_back({box.owner, box.text, box.caption, box.style, answer});
  return answer;
}

void HeadlessPresenter::ScriptAnswer(int answer) { answers_.push_back(answer); }

void HeadlessPresenter::Clear() {
  answers_.clear();
  boxes_.clear();
}

}  // namespace win32
