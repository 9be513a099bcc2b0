/*
 * Runs nested message loops for modal windows. RunModalLoop keeps its state in a local LoopState,
 * and LoopScope registers a pointer to it for as long as the loop runs. A message handler called
 * from inside the loop ends it through EndModalLoop, which finds the state by window and marks it;
 * the loop sees the mark at its next Running check. Each round drains the queue, then tells the
 * owner it is idle, then asks the presenter for input, and each of these steps can end the loop.
 */
#include "platform/linux/ModalLoop.h"

#include <algorithm>
#include <vector>

#include "platform/linux/WindowAccess.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Messages.h"

namespace win32 {
namespace {

struct LoopState {
  HWND window = nullptr;
  HWND owner = nullptr;
  bool ownerDisabled = false;   // this loop disabled the owner and has to enable it again
  bool ended = false;
  INT_PTR result = 0;
};

// Allocated once and never freed, so no exit-time destructor can take it away from a late caller.
// The pointers lead to locals of RunModalLoop, valid because LoopScope removes them before those
// locals go.
std::vector<LoopState*>& RunningLoops() {
  static auto* loops = new std::vector<LoopState*>();
  return *loops;
}

// Searches from the newest loop back, so an inner loop is found before an outer one for the same
// window.
LoopState* LoopOf(HWND window) {
  auto& loops = RunningLoops();
  auto at = std::find_if(loops.rbegin(), loops.rend(),
                         [&](const LoopState* loop) { return loop->window == window; });
  return at == loops.rend() ? nullptr : *at;
}

// Runs from EndModalLoop and again from ~LoopScope; clearing the flag first makes the second call
// do nothing. An owner that was already disabled when the loop began stays disabled.
void EnableOwner(LoopState& loop) {
  if (!loop.ownerDisabled) return;
  loop.ownerDisabled = false;
  if (IsWindow(loop.owner)) EnableWindow(loop.owner, TRUE);
}

// Registers the loop and restores the owner, its activation and its focus on every way out.
class LoopScope {
 public:
  LoopScope(LoopState& loop, const InputRequest& request, HWND focusBefore)
      : loop_(loop), focusBefore_(focusBefore) {
    RunningLoops().push_back(&loop_);
    if (loop_.owner != nullptr && IsWindowEnabled(loop_.owner)) {
      EnableWindow(loop_.owner, FALSE);
      loop_.ownerDisabled = true;
    }
    CurrentPresenter().ModalLoopStarted(request);
  }
  ~LoopScope() {
    // Unregistered first, so an EndModalLoop call from a handler triggered below finds no loop
    // here and cannot change the result any more.
    auto& loops = RunningLoops();
    loops.erase(std::remove(loops.begin(), loops.end(), &loop_), loops.end());
    EnableOwner(loop_);
    if (IsWindow(loop_.window)) ShowWindow(loop_.window, SW_HIDE);
    if (IsWindow(loop_.owner)) SetActiveWindow(loop_.owner);
    // Handlers may have destroyed the earlier focus window while the loop ran, and one outside the
    // owner does not get the focus back.
    if (IsWindow(focusBefore_) && IsSelfOrDescendant(loop_.owner, focusBefore_)) {
      SetFocus(focusBefore_);
    }
    CurrentPresenter().ModalLoopEnded(loop_.window, loop_.result);
  }
  LoopScope(const LoopScope&) = delete;
  LoopScope& operator=(const LoopScope&) = delete;

 private:
  LoopState& loop_;
  HWND focusBefore_;
};

bool Running(const LoopState& loop) { return !loop.ended && IsWindow(loop.window); }

// Handles every message waiting; false when WM_QUIT ended the loop (it is posted again for the
// loop outside).
bool PumpWaiting(LoopState& loop) {
  MSG message{};
  // The null window takes messages for every window of the thread, so the others keep painting.
  // Running is tested before each peek: once a handler ends the loop, the messages still queued
  // are left for the loop outside.
  while (Running(loop) && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    if (!IsDialogMessageW(loop.window, &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return true;
}

void EnterIdle(const LoopState& loop) {
  if (loop.owner == nullptr) return;
  if ((GetWindowLongW(loop.window, GWL_STYLE) & static_cast<LONG>(DS_NOIDLEMSG)) != 0) return;
  // Sent, not posted, so the owner's handler has finished on return and may have ended the loop or
  // destroyed the window; RunModalLoop therefore checks Running again before asking for input.
  SendMessageW(loop.owner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(loop.window));
}

}  // namespace

INT_PTR RunModalLoop(HWND window, HWND owner, HWND focusBefore, const MessageBoxRequest* box) {
  LoopState loop;
  loop.window = window;
  loop.owner = IsWindow(owner) ? owner : nullptr;
  InputRequest request{window, box};
  // Declared after `loop` and `request`, so it is destroyed before them. The result stays 0 when
  // WM_QUIT or the window's destruction ends the loop without EndModalLoop.
  LoopScope scope(loop, request, focusBefore);
  if (Running(loop)) ShowWindow(window, SW_SHOWNORMAL);
  while (Running(loop)) {
    if (!PumpWaiting(loop)) break;
    if (!Running(loop)) break;
    EnterIdle(loop);
    if (!Running(loop)) break;
    CurrentPresenter().SupplyInput(request);
  }
  return loop.result;
}

// Only marks the loop; the window is hidden later, when RunModalLoop unwinds. A second call before
// that replaces the result.
bool EndModalLoop(HWND window, INT_PTR result) {
  LoopState* loop = LoopOf(window);
  if (loop == nullptr) return false;
  loop->ended = true;
  loop->result = result;
  EnableOwner(*loop);
  return true;
}

}  // namespace win32
