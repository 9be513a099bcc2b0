// The presenter for tests and scripted runs: nothing is drawn and nobody is asked. Every message
// box is recorded in order with what it showed, and answered from a queue of scripted answers;
// with the queue empty a box gets its default button.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/extras/Presenter.h"

namespace win32 {

// One message box as it was shown, and the answer it got.
struct MessageBoxRecord {
  HWND owner = nullptr;
  std::u16string text;
  std::u16string caption;
  UINT style = 0;
  int answer = 0;
};

class HeadlessPresenter : public Presenter {
 public:
  // Records the box and returns the next scripted answer as it stands, or the box's default
  // button when none is left.
  int ShowMessageBox(const MessageBoxRequest& box) override;

  // Queues the answer for the next box that has none yet (IDOK, IDNO, ...).
  void ScriptAnswer(int answer);

  // The scripted answers no box has taken yet.
  std::size_t PendingAnswers() const { return answers_.size(); }

  // Every box shown so far, oldest first.
  const std::vector<MessageBoxRecord>& MessageBoxes() const { return boxes_; }

  // Forgets the recorded boxes and the pending answers.
  void Clear();

 private:
  std::deque<int> answers_;
  std::vector<MessageBoxRecord> boxes_;
};

}  // namespace win32
