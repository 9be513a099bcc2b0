// The handle maps: temporary objects whose run-time class follows the window class, kept until
// the module state's idle point; permanent objects preferred and attached once; SubclassDlgItem
// routing a control's messages to its object; and AfxWndProc entering the module state of the
// object's module, so its resources resolve to that module's.
#include <string>

#include <gmock/gmock.h>

#include "platform/afx/AfxHandleMaps.h"
#include "platform/afx/CButton.h"
#include "platform/afx/CDialog.h"
#include "platform/afx/CEdit.h"
#include "platform/afx/ModuleState.h"
#include "platform/afx/ModuleStateGuard.h"
#include "platform/extras/HeadlessDriver.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Modules.h"
#include "tests/platform/afx-windows/AfxWindowFixture.h"
#include "tests/resources/TestPageIds.h"

namespace afxtest {
namespace {

using HandleMapTest = AfxWindowFixture;

TEST_F(HandleMapTest, ATemporaryObjectsClassFollowsTheWindowClass) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
  ASSERT_TRUE(InitCommonControlsEx(&controls));
  HWND parent = Keep(MakePlainWindow());
  struct Case {
    LPCWSTR windowClass;
    const char* objectClass;
  };
  const Case cases[] = {
      {u"Static", "CStatic"},       {u"Button", "CButton"},
      {u"Edit", "CEdit"},           {u"ComboBox", "CComboBox"},
      {u"SysListView32", "CListCtrl"}, {u"AfxTestWindow", "CWnd"},
  };
  for (const Case& c : cases) {
    HWND child = CreateWindowExW(0, c.windowClass, u"", WS_CHILD, 0, 0, 10, 10, parent, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    CWnd* object = CWnd::FromHandle(child);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(std::string(object->GetRuntimeClass()->m_lpszClassName), c.objectClass);
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CWnd)));
    EXPECT_EQ(object->m_hWnd, child);
    EXPECT_EQ(CWnd::FromHandle(child), object);  // one temporary object per window
    EXPECT_EQ(CWnd::FromHandlePermanent(child), nullptr);
  }
  EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
}

TEST_F(HandleMapTest, TemporaryObjectsGoAtTheIdlePointAndLeaveTheirWindows) {
  HWND window = Keep(MakePlainWindow());
  AFX_HANDLE_MAPS& maps = AfxGetHandleMaps();
  AfxLockTempMaps();
  CWnd::FromHandle(window);
  AfxLockTempMaps();  // a nested message
  EXPECT_FALSE(AfxUnlockTempMaps());
  EXPECT_EQ(maps.windows.TemporaryCount(), 1u);  // still in use by the outer message
  EXPECT_TRUE(AfxUnlockTempMaps());
  EXPECT_EQ(maps.windows.TemporaryCount(), 0u);
  EXPECT_TRUE(IsWindow(window));
  // An unlock without a lock changes nothing.
  CWnd::FromHandle(window);
  EXPECT_TRUE(AfxUnlockTempMaps());
  EXPECT_EQ(maps.windows.TemporaryCount(), 1u);
}

// Takes a temporary object in a handler and then goes idle inside it, as a handler that opens
// a message box does.
class IdleInsideHandler : public CWnd {
 public:
  HWND other = nullptr;
  bool survived = false;

 protected:
  LRESULT OnProbe(WPARAM, LPARAM) {
    CWnd* temporary = CWnd::FromHandle(other);
    SendMessageW(m_hWnd, WM_ENTERIDLE, MSGF_DIALOGBOX, 0);
    survived = AfxGetHandleMaps().windows.LookupTemporary(other) == temporary;
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(IdleInsideHandler, CWnd)
  ON_MESSAGE(WM_APP, OnProbe)
END_MESSAGE_MAP()

TEST_F(HandleMapTest, AnIdleLoopFreesTemporariesButNotThoseOfAMessageInProgress) {
  IdleInsideHandler owner;
  ASSERT_TRUE(owner.SubclassWindow(Keep(MakePlainWindow())));
  owner.other = Keep(MakePlainWindow());
  AFX_HANDLE_MAPS& maps = AfxGetHandleMaps();
  SendMessageW(owner.m_hWnd, WM_APP, 0, 0);
  EXPECT_TRUE(owner.survived);
  EXPECT_EQ(maps.windows.TemporaryCount(), 1u);  // kept after its message: no idle point yet
  SendMessageW(owner.m_hWnd, WM_ENTERIDLE, MSGF_DIALOGBOX, 0);
  EXPECT_EQ(maps.windows.TemporaryCount(), 0u);
  owner.UnsubclassWindow();
}

TEST_F(HandleMapTest, APermanentObjectIsPreferredAndAttachedOnce) {
  HWND window = Keep(MakePlainWindow());
  CWnd* temporary = CWnd::FromHandle(window);
  CWnd object;
  ASSERT_TRUE(object.Attach(window));
  EXPECT_EQ(CWnd::FromHandle(window), &object);
  EXPECT_NE(temporary, &object);
  CWnd second;
  EXPECT_FALSE(second.Attach(window));  // the window has its object
  EXPECT_FALSE(object.Attach(Keep(MakePlainWindow())));  // the object has its window
  EXPECT_FALSE(second.Attach(nullptr));
  EXPECT_EQ(object.Detach(), window);
  EXPECT_EQ(CWnd::FromHandlePermanent(window), nullptr);
  EXPECT_EQ(object.Detach(), nullptr);
}

// A button object that counts the clicks routed to it, and an owner dialog that hears the
// button's notification all the same.
class CountingButton : public CButton {
 public:
  int clicks = 0;

 protected:
  LRESULT OnClick(WPARAM, LPARAM) {
    ++clicks;
    return Default();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingButton, CButton)
  ON_MESSAGE(BM_CLICK, OnClick)
END_MESSAGE_MAP()

class ButtonDialog : public CDialog {
 public:
  CountingButton button;
  int notified = 0;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    button.SubclassDlgItem(kApply, this);
    return TRUE;
  }
  void OnApply() { ++notified; }
  DECLARE_MESSAGE_MAP()

 public:
  static constexpr int kApply = 300;
};

BEGIN_MESSAGE_MAP(ButtonDialog, CDialog)
  ON_BN_CLICKED(kApply, OnApply)
END_MESSAGE_MAP()

TEST_F(HandleMapTest, SubclassDlgItemRoutesTheControlsMessagesToItsObject) {
  win32::DialogTemplateWriter writer(DialogFrame(u"Apply"), false);
  writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 7, 7, 50, 14, ButtonDialog::kApply, {}, kButton, u"&Apply"});
  writer.Add({WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 60, 7, 50, 14, IDOK, {}, kButton, u"OK"});
  ButtonDialog dialog;
  ASSERT_TRUE(dialog.InitModalIndirect(writer.get()));
  presenter().ScriptInput([&](HWND window) {
    HWND apply = GetDlgItem(window, ButtonDialog::kApply);
    EXPECT_EQ(CWnd::FromHandlePermanent(apply), &dialog.button);
    SendMessageW(apply, BM_CLICK, 0, 0);
    EXPECT_TRUE(win32::HeadlessDriver::PressButton(window, IDOK));
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.button.clicks, 1);
  EXPECT_EQ(dialog.notified, 1);
  // Both objects let go of their windows when the dialog went.
  EXPECT_EQ(dialog.button.m_hWnd, nullptr);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
}

// Notes the module state and resource module its messages run in.
class StateProbe : public CWnd {
 public:
  AFX_MODULE_STATE* seenState = nullptr;
  HINSTANCE seenResources = nullptr;
  BOOL pageCreated = FALSE;

 protected:
  LRESULT OnProbe(WPARAM, LPARAM) {
    seenState = AfxGetModuleState();
    seenResources = AfxGetResourceHandle();
    // The page template is only in the module's resource library.
    CDialog page;
    pageCreated = page.Create(IDD_TEST_CONTACT_PAGE, this);
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(StateProbe, CWnd)
  ON_MESSAGE(WM_APP, OnProbe)
END_MESSAGE_MAP()

class ModuleStateTest : public AfxWindowFixture {
 protected:
  void SetUp() override {
    AfxWindowFixture::SetUp();
    library = LoadLibraryW(win32::Utf8ToUtf16(SENDREL_TEST_PAGES_LIBRARY).c_str());
    ASSERT_NE(library, nullptr);
    moduleState.m_hCurrentInstanceHandle = library;
    moduleState.m_hCurrentResourceHandle = library;
  }
  void TearDown() override {
    AfxWindowFixture::TearDown();
    if (library != nullptr) FreeLibrary(library);
  }

  HMODULE library = nullptr;
  AFX_MODULE_STATE moduleState{TRUE};
};

TEST_F(ModuleStateTest, AfxWndProcEntersTheStateTheObjectWasAttachedIn) {
  HWND window = Keep(MakePlainWindow());
  StateProbe probe;
  {
    AFX_MAINTAIN_STATE2 state(&moduleState);
    ASSERT_TRUE(probe.SubclassWindow(window));
  }
  // Outside the module's state the window has no permanent object.
  EXPECT_EQ(CWnd::FromHandlePermanent(window), nullptr);
  CDialog outside;
  EXPECT_FALSE(outside.Create(IDD_TEST_CONTACT_PAGE, CWnd::FromHandle(window)));

  SendMessageW(window, WM_APP, 0, 0);
  EXPECT_EQ(probe.seenState, &moduleState);
  EXPECT_EQ(probe.seenResources, library);
  EXPECT_TRUE(probe.pageCreated);
  EXPECT_EQ(AfxGetModuleState(), AfxGetAppModuleState());  // switched back

  AFX_MAINTAIN_STATE2 state(&moduleState);
  EXPECT_EQ(CWnd::FromHandlePermanent(window), &probe);
  probe.UnsubclassWindow();
}

}  // namespace
}  // namespace afxtest
