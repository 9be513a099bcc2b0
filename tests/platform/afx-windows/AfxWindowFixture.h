// What the tests of the class framework's windows share: a scoped headless presenter, a plain
// window class whose own procedure notes the messages that reach it, dialog templates written
// in memory, and a flush of the temporary handle maps between tests.
#pragma once

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/extras/HeadlessPresenter.h"
#include "platform/extras/PresenterScope.h"
#include "platform/linux/DialogTemplateWriter.h"
#include "platform/win32/Dialog.h"

namespace afxtest {

inline constexpr WORD kButton = 0x0080;
inline constexpr WORD kEdit = 0x0081;
inline constexpr WORD kStatic = 0x0082;
inline constexpr WORD kComboBox = 0x0085;

// "AfxTestWindow": its procedure notes every message in PlainMessages() and answers
// kPlainAnswer for WM_APP + 1, DefWindowProcW otherwise.
LPCWSTR PlainClass();
std::vector<UINT>& PlainMessages();
inline constexpr LRESULT kPlainAnswer = 4711;
HWND MakePlainWindow(HWND parent = nullptr, DWORD style = WS_POPUP, int id = 0);

// A modal dialog frame in dialog units with the dialog font.
win32::DialogTemplateWriter::Frame DialogFrame(std::u16string_view title);

class AfxWindowFixture : public testing::Test {
 protected:
  void SetUp() override { PlainMessages().clear(); }
  // Destroys the windows kept and deletes the temporary objects left.
  void TearDown() override;

  win32::HeadlessPresenter& presenter() { return scope_.presenter(); }
  HWND Keep(HWND window) {
    made_.push_back(window);
    return window;
  }

 private:
  win32::PresenterScope<win32::HeadlessPresenter> scope_;
  std::vector<HWND> made_;
};

}  // namespace afxtest
