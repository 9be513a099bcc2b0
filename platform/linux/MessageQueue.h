// The posted-message queue of the user-interface thread, the quit request, the key state the
// retrieved keyboard messages leave behind, and the time and cursor position of the last
// message retrieved.
#pragma once

#include <array>
#include <deque>
#include <optional>

#include "platform/win32/Messages.h"

namespace win32 {

class MessageQueue {
 public:
  static MessageQueue& Instance();

  void Post(const MSG& message);
  void PostQuit(int exitCode);

  // The first message for `window` (null: any) within the range, WM_QUIT once nothing else
  // matches; taken off the queue when `remove`.
  std::optional<MSG> Take(HWND window, UINT filterMin, UINT filterMax, bool remove);

  // Forgets the messages posted to a window that is gone.
  void DropMessagesOf(HWND window);

  bool KeyDown(int virtualKey) const;
  LONG lastTime() const { return lastTime_; }
  POINT lastPoint() const { return lastPoint_; }
  POINT cursor() const { return cursor_; }
  void SetCursorPoint(POINT point) { cursor_ = point; }

 private:
  MessageQueue() = default;
  void Retrieved(const MSG& message);

  std::deque<MSG> posted_;
  std::optional<int> quitCode_;
  std::array<bool, 256> keysDown_{};
  LONG lastTime_ = 0;
  POINT lastPoint_{};
  POINT cursor_{};
};

}  // namespace win32
