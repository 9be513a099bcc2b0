/*
 * Holds posted messages in order and hands out the first that fits a window and a message range.
 * Posting stamps a message with the time and cursor position. Taking it off the queue records
 * those and updates the key state, so the keys read as they were at the message being handled, not
 * at the latest one posted.
 */
#include "platform/linux/MessageQueue.h"

#include <algorithm>
#include <chrono>

namespace win32 {
namespace {

bool InRange(UINT message, UINT filterMin, UINT filterMax) {
  // A range of 0 to 0 means no filter.
  if (filterMin == 0 && filterMax == 0) return true;
  return message >= filterMin && message <= filterMax;
}

LONG Now() {
  using namespace std::chrono;
  return static_cast<LONG>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

MessageQueue& MessageQueue::Instance() {
  static MessageQueue* queue = new MessageQueue();
  return *queue;
}

void MessageQueue::Post(const MSG& message) {
  MSG stamped = message;
  stamped.time = static_cast<DWORD>(Now());
  stamped.pt = cursor_;
  posted_.push_back(stamped);
}

void MessageQueue::PostQuit(int exitCode) { quitCode_ = exitCode; }

std::optional<MSG> MessageQueue::Take(HWND window, UINT filterMin, UINT filterMax, bool remove) {
  auto at = std::find_if(posted_.begin(), posted_.end(), [&](const MSG& message) {
    return (window == nullptr || message.hwnd == window) &&
           InRange(message.message, filterMin, filterMax);
  });
  if (at != posted_.end()) {
    MSG found = *at;
    if (remove) {
      posted_.erase(at);
      Retrieved(found);
    }
    return found;
  }
  // Reached when no posted message fits, so waiting messages come before the quit. The window
  // filter does not apply to it, and a peek without removal leaves the request standing.
  if (quitCode_ && InRange(WM_QUIT, filterMin, filterMax)) {
    MSG quit{nullptr, WM_QUIT, static_cast<WPARAM>(*quitCode_), 0, static_cast<DWORD>(Now()), lastPoint_};
    if (remove) quitCode_.reset();
    return quit;
  }
  return std::nullopt;
}

void MessageQueue::DropMessagesOf(HWND window) {
  posted_.erase(std::remove_if(posted_.begin(), posted_.end(),
                               [&](const MSG& message) { return message.hwnd == window; }),
                posted_.end());
}

bool MessageQueue::KeyDown(int virtualKey) const {
  return virtualKey >= 0 && virtualKey < 256 && keysDown_[static_cast<std::size_t>(virtualKey)];
}

void MessageQueue::Retrieved(const MSG& message) {
  lastTime_ = static_cast<LONG>(message.time);
  lastPoint_ = message.pt;
  // The mask keeps the index within the 256 key states.
  std::size_t key = message.wParam & 0xFF;
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: keysDown_[key] = true; break;
    case WM_KEYUP:
    case WM_SYSKEYUP: keysDown_[key] = false; break;
    default: break;
  }
}

}  // namespace win32
