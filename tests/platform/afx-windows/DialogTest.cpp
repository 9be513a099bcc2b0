// CDialog run modally through the window system's modal loop and driven by the headless
// presenter's script: members moved into the controls at initialisation and back on OK, a
// failed validation that keeps the dialog open with the framework's box and the focus in the
// failing control, Cancel that saves nothing, the common controls a template may hold, and the
// owner's modal-state hooks.
#include <string>

#include <gmock/gmock.h>

#include "platform/afx/AfxDDX.h"
#include "platform/afx/CDialog.h"
#include "platform/extras/HeadlessDriver.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Controls.h"
#include "platform/win32/MessageBox.h"
#include "tests/platform/afx-windows/AfxWindowFixture.h"

namespace afxtest {
namespace {

using win32::HeadlessDriver;

constexpr int kName = 101, kCount = 102, kRead = 103, kWrite = 104, kFull = 105, kHidden = 106;

win32::DialogTemplateWriter ShareTemplate() {
  win32::DialogTemplateWriter writer(DialogFrame(u"Share"), false);
  writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 50, 7, 100, 12, kName, {}, kEdit, u""});
  writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, 50, 22, 40, 12, kCount, {}, kEdit, u""});
  writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, 7, 40, 60, 10, kRead, {}, kButton, u"&Read"});
  writer.Add({WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0, 7, 52, 60, 10, kWrite, {}, kButton, u"&Write"});
  writer.Add({WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0, 7, 64, 60, 10, kFull, {}, kButton, u"&Full"});
  writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTOCHECKBOX, 0, 7, 78, 60, 10, kHidden, {}, kButton, u"&Hidden"});
  writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 0, 90, 100, 50, 14, IDOK, {}, kButton, u"OK"});
  writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 145, 100, 50, 14, IDCANCEL, {}, kButton, u"Cancel"});
  return writer;
}

class ShareDialog : public CDialog {
 public:
  ShareDialog(LPCDLGTEMPLATEW dialogTemplate, CWnd* owner) { InitModalIndirect(dialogTemplate, owner); }

  CString name = u"PUBLIC";
  int count = 10;
  int access = 1;
  int hidden = BST_CHECKED;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, kName, name);
    DDV_MaxChars(dx, name, 5);
    DDX_Text(dx, kCount, count);
    DDV_MinMaxInt(dx, count, 1, 99);
    DDX_Radio(dx, kRead, access);
    DDX_Check(dx, kHidden, hidden);
  }
};

CString TextOf(HWND window) {
  WCHAR text[64] = {};
  GetWindowTextW(window, text, 64);
  return CString(text);
}

using CDialogTest = AfxWindowFixture;

TEST_F(CDialogTest, InitialisationShowsTheMembersAndOkSavesWhatTheUserChanged) {
  auto writer = ShareTemplate();
  ShareDialog dialog(writer.get(), nullptr);
  presenter().ScriptInput([&](HWND window) {
    EXPECT_EQ(CWnd::FromHandlePermanent(window), &dialog);
    EXPECT_EQ(TextOf(GetDlgItem(window, kName)), u"PUBLIC");
    EXPECT_EQ(TextOf(GetDlgItem(window, kCount)), u"10");
    EXPECT_EQ(IsDlgButtonChecked(window, kWrite), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(IsDlgButtonChecked(window, kHidden), static_cast<UINT>(BST_CHECKED));
    HeadlessDriver::ReplaceText(GetDlgItem(window, kName), u"DATA");
    HeadlessDriver::ReplaceText(GetDlgItem(window, kCount), u" 42 ");
    HeadlessDriver::Click(GetDlgItem(window, kFull));
    HeadlessDriver::Click(GetDlgItem(window, kHidden));
    HeadlessDriver::PressKey(VK_RETURN);  // the default button
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.name, u"DATA");
  EXPECT_EQ(dialog.count, 42);
  EXPECT_EQ(dialog.access, 2);
  EXPECT_EQ(dialog.hidden, BST_UNCHECKED);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  EXPECT_TRUE(presenter().MessageBoxes().empty());
}

// Each failing field in turn: the box names the problem, the dialog stays, and the focus is
// back in the field with its text selected.
TEST_F(CDialogTest, AFailedValidationKeepsTheDialogWithTheBoxShownAndTheFocusInTheControl) {
  struct Failure {
    int id;
    const char16_t* text;
    const char16_t* box;
  };
  const Failure failures[] = {
      {kName, u"TOOLONG", u"Please enter no more than 5 characters."},
      {kCount, u"4x", u"Please enter an integer."},
      {kCount, u"0", u"Please enter an integer between 1 and 99."},
  };
  auto writer = ShareTemplate();
  ShareDialog dialog(writer.get(), nullptr);
  presenter().ScriptInput([&](HWND window) {
    HWND name = GetDlgItem(window, kName);
    // Loading gave the edit its limit, so only pasted text can be too long.
    EXPECT_EQ(SendMessageW(name, EM_GETLIMITTEXT, 0, 0), 5);
    std::size_t boxes = 0;
    for (const Failure& failure : failures) {
      HWND control = GetDlgItem(window, failure.id);
      SetWindowTextW(control, failure.text);
      SetFocus(GetDlgItem(window, kHidden));
      EXPECT_TRUE(HeadlessDriver::PressButton(window, IDOK));
      EXPECT_TRUE(IsWindow(window));
      ASSERT_EQ(presenter().MessageBoxes().size(), ++boxes);
      const auto& box = presenter().MessageBoxes().back();
      EXPECT_EQ(box.text, failure.box);
      EXPECT_EQ(box.style & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
      EXPECT_EQ(GetFocus(), control);
      DWORD start = 1, end = 0;
      SendMessageW(control, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
      EXPECT_EQ(start, 0u);
      EXPECT_EQ(end, std::u16string(failure.text).size());
      SetWindowTextW(name, u"SHORT");
      SetWindowTextW(GetDlgItem(window, kCount), u"5");
    }
    EXPECT_TRUE(HeadlessDriver::PressButton(window, IDOK));
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.name, u"SHORT");
  EXPECT_EQ(dialog.count, 5);
  EXPECT_EQ(presenter().MessageBoxes().size(), 3u);
}

TEST_F(CDialogTest, CancelSavesNothing) {
  auto writer = ShareTemplate();
  ShareDialog dialog(writer.get(), nullptr);
  presenter().ScriptInput([&](HWND window) {
    HeadlessDriver::ReplaceText(GetDlgItem(window, kName), u"X");
    HeadlessDriver::PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.name, u"PUBLIC");
}

TEST_F(CDialogTest, ADialogRegistersTheCommonControlsItsTemplateMayHold) {
  // No InitCommonControlsEx here: the framework registers the list view before the dialog.
  win32::DialogTemplateWriter writer(DialogFrame(u"Sessions"), false);
  writer.Add({WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 7, 7, 200, 100, 110, u"SysListView32", 0, u""});
  writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 145, 120, 50, 14, IDCANCEL, {}, kButton, u"Cancel"});
  CDialog dialog;
  ASSERT_TRUE(dialog.InitModalIndirect(writer.get()));
  presenter().ScriptInput([&](HWND window) {
    EXPECT_NE(GetDlgItem(window, 110), nullptr);
    HeadlessDriver::PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// An owner window object that notes its modal-state hooks.
class Owner : public CWnd {
 public:
  int begun = 0;
  int ended = 0;
  void BeginModalState() override { ++begun; }
  void EndModalState() override { ++ended; }
};

TEST_F(CDialogTest, TheOwnerHearsTheModalStateAroundTheLoop) {
  HWND window = Keep(MakePlainWindow(nullptr, WS_POPUP | WS_VISIBLE));
  Owner owner;
  ASSERT_TRUE(owner.SubclassWindow(window));
  auto writer = ShareTemplate();
  ShareDialog dialog(writer.get(), &owner);
  presenter().ScriptInput([&](HWND shown) {
    EXPECT_EQ(owner.begun, 1);
    EXPECT_EQ(owner.ended, 0);
    EXPECT_FALSE(IsWindowEnabled(window));
    EXPECT_EQ(GetParent(shown), window);
    HeadlessDriver::PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(owner.ended, 1);
  EXPECT_TRUE(IsWindowEnabled(window));

  // A template the resource chain does not have runs no loop and calls no hook.
  CDialog missing(4711, &owner);
  EXPECT_EQ(missing.DoModal(), -1);
  EXPECT_EQ(owner.begun, 1);
  owner.UnsubclassWindow();
}

}  // namespace
}  // namespace afxtest
