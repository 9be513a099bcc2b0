// The presenter for tests and scripted runs: nothing is drawn and nobody is asked. It records
// every window with its latest state, every focus, activation and cursor change, every help
// request, modal loop and tracked menu, in order; message boxes are a query over the modal
// loops it recorded.
//
// Input comes from a script of steps, taken in order: an answer (the button a message box is
// answered with, or the id of a dialog button to press), an action (a function that acts on the
// waiting window, typically through HeadlessDriver), or a menu choice. A message box without a
// scripted answer gets its default button. A dialog or a menu that waits for input the script
// does not have fails loudly (PresenterError) unless the presenter was made to cancel instead
// (Escape, once per window: a window that stays open then fails all the same).
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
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
  HWND window = nullptr;
};

// A window as it last stood.
struct RecordedWindow {
  HWND handle = nullptr;
  std::u16string className;
  std::u16string text;
  DWORD style = 0;
  int id = 0;
  HWND parent = nullptr;
  bool destroyed = false;
  bool enabled() const;
  bool visible() const;
};

// A modal loop: its window, the box it showed if it was one, and its result.
struct ModalRecord {
  HWND window = nullptr;
  std::optional<MessageBoxRequest> box;
  INT_PTR result = 0;
  bool ended = false;
};

// A tracked menu's items as the owner had prepared them, and the command chosen.
struct TrackedMenuRecord {
  struct Item {
    std::u16string text;
    UINT id = 0;
    bool enabled = true;
    bool checked = false;
    bool separator = false;
    bool popup = false;
  };
  TrackedMenuRequest request;
  std::vector<Item> items;
  UINT chosen = 0;
};

class HeadlessPresenter : public Presenter {
 public:
  enum class Unscripted { kFail, kCancel };
  using Action = std::function<void(HWND window)>;

  // kFail: unscripted dialogs and menus throw PresenterError; kCancel: dialogs get Escape and
  // menus are dismissed.
  explicit HeadlessPresenter(Unscripted unscripted = Unscripted::kFail) : unscripted_(unscripted) {}

  int ShowMessageBox(const MessageBoxRequest& box) override;
  void SupplyWindowInput(HWND window) override;
  UINT ChooseMenuItem(const TrackedMenuRequest& request) override;
  void Observe(const WindowEvent& event) override;
  void ShowHelp(const HelpRequest& request) override;
  void ModalLoopStarted(const InputRequest& request) override;
  void ModalLoopEnded(HWND window, INT_PTR result) override;

  // Queues an answer: the button for the next message box, or the button id to press in the
  // next dialog that waits for input.
  void ScriptAnswer(int answer);
  // Queues an action on the next dialog that waits for input.
  void ScriptInput(Action action);
  // Queues the command (0: dismiss) for the next tracked menu.
  void ScriptMenuChoice(UINT command);
  // The script steps not taken yet.
  std::size_t PendingAnswers() const { return steps_.size(); }

  // Every box shown so far, oldest first: read from the modal loops recorded, valid until the
  // next call.
  const std::vector<MessageBoxRecord>& MessageBoxes() const;
  const std::vector<ModalRecord>& ModalLoops() const { return modals_; }
  // The last state of a window, or null for one never seen.
  const RecordedWindow* Window(HWND window) const;
  // Every window seen so far, in order of creation.
  std::vector<RecordedWindow> Windows() const;
  const std::vector<WindowEvent>& Events() const { return events_; }
  // The windows that got the focus (null: nobody), in order.
  std::vector<HWND> FocusChanges() const;
  std::vector<HCURSOR> CursorChanges() const;
  const std::vector<HelpRequest>& HelpRequests() const { return help_; }
  const std::vector<TrackedMenuRecord>& TrackedMenus() const { return menus_; }

  // Forgets the records and the pending script.
  void Clear();

 private:
  struct Step {
    enum class Kind { kAnswer, kAction, kMenu } kind;
    int answer = 0;
    Action action;
    UINT command = 0;
  };

  std::optional<Step> Take(Step::Kind kind);
  [[noreturn]] void FailUnscripted(const std::string& what) const;

  Unscripted unscripted_;
  HWND cancelled_ = nullptr;  // the window last cancelled for want of a script
  std::deque<Step> steps_;
  std::map<HWND, RecordedWindow> windows_;
  std::vector<HWND> creationOrder_;
  std::vector<WindowEvent> events_;
  std::vector<ModalRecord> modals_;
  std::vector<HelpRequest> help_;
  std::vector<TrackedMenuRecord> menus_;
  mutable std::vector<MessageBoxRecord> boxes_;
};

}  // namespace win32
