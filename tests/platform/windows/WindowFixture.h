// What the window tests share: a window class whose procedure records every message it gets
// (and can be told to act on one), a scoped headless presenter, and dialog templates written in
// memory.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/extras/HeadlessPresenter.h"
#include "platform/extras/PresenterScope.h"
#include "platform/linux/DialogTemplateWriter.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Window.h"

namespace windowtest {

// One message a recording window received.
struct Received {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// The messages the recording windows received, in order; a reaction can be given per message.
class MessageLog {
 public:
  static MessageLog& Instance();

  void Clear() {
    received.clear();
    reactions.clear();
  }
  // The messages in `wanted` that `window` received, in order.
  std::vector<UINT> Of(HWND window, const std::vector<UINT>& wanted) const;
  // Every (window, message) pair among `wanted`, in order.
  std::vector<std::pair<HWND, UINT>> Sequence(const std::vector<UINT>& wanted) const;

  std::vector<Received> received;
  std::map<UINT, std::function<LRESULT(HWND, WPARAM, LPARAM)>> reactions;
};

// "RecordingWindow": records every message and passes it to DefWindowProcW unless a reaction
// for it is set.
LPCWSTR RecordingClass();
HWND MakeWindow(HWND parent, DWORD style, int id = 0, LPCWSTR text = u"");

// The commands and notifications a dialog received, recorded by DialogRecorder.
struct DialogEvents {
  std::vector<std::pair<int, int>> commands;   // (id, notification)
  std::vector<UINT> notifications;             // WM_NOTIFY codes
  std::vector<NMHDR> headers;
  std::vector<std::pair<HWND, POINT>> contextMenus;
  // The commands of clicks (BN_CLICKED), leaving out the focus notices of edits and the like.
  std::vector<std::pair<int, int>> Clicks() const {
    std::vector<std::pair<int, int>> clicks;
    for (auto command : commands) {
      if (command.second == 0) clicks.push_back(command);
    }
    return clicks;
  }
  INT_PTR initResult = TRUE;
  int initFocusId = 0;   // a control the procedure gives the focus itself on WM_INITDIALOG
  bool endOnOkCancel = true;
};

// A dialog procedure that records WM_COMMAND and WM_NOTIFY in the DialogEvents given as init
// parameter, and ends on IDOK and IDCANCEL.
INT_PTR CALLBACK DialogRecorder(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// A dialog frame in dialog units with the dialog font.
win32::DialogTemplateWriter::Frame DialogFrame(std::u16string_view title, DWORD extraStyle = 0);

inline constexpr WORD kButton = 0x0080;
inline constexpr WORD kEdit = 0x0081;
inline constexpr WORD kStatic = 0x0082;
inline constexpr WORD kComboBox = 0x0085;

// A fixture with a headless presenter and the log cleared; every window still open at the end
// is destroyed.
class WindowFixture : public testing::Test {
 protected:
  void SetUp() override { MessageLog::Instance().Clear(); }
  void TearDown() override;

  win32::HeadlessPresenter& presenter() { return scope_.presenter(); }
  MessageLog& log() { return MessageLog::Instance(); }
  HWND Keep(HWND window) {
    made_.push_back(window);
    return window;
  }

 private:
  win32::PresenterScope<win32::HeadlessPresenter> scope_;
  std::vector<HWND> made_;
};

}  // namespace windowtest
