// Message maps: a command finds the most derived entry first and then the bases' entries; the
// entry kinds reach their handlers with the message's arguments and give the message its
// answer; a subclassed window's messages go through AfxWndProc to the map, and what the map
// leaves reaches the window's own procedure.
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/afx/AfxDDX.h"
#include "platform/afx/CWnd.h"
#include "platform/win32/CommCtrl.h"
#include "tests/platform/afx-windows/AfxWindowFixture.h"

namespace afxtest {
namespace {

using testing::ElementsAre;

constexpr UINT kSave = 100, kPrint = 101, kRangeFirst = 110, kRangeLast = 119, kName = 200,
               kList = 201, kProbe = WM_APP;

class CommandBase : public CWnd {
 public:
  std::vector<std::string> calls;

 protected:
  void OnSave() { calls.emplace_back("base save"); }
  void OnPrint() { calls.emplace_back("base print"); }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CommandBase, CWnd)
  ON_COMMAND(kSave, OnSave)
  ON_COMMAND(kPrint, OnPrint)
END_MESSAGE_MAP()

class CommandDerived : public CommandBase {
 public:
  CString name;
  HELPINFO* helpSeen = nullptr;
  HWND contextWindow = nullptr;
  std::string contextClass;  // the object's run-time class: it is gone once the message returns
  CPoint contextPoint;

 protected:
  void OnSaveHere() { calls.emplace_back("derived save"); }
  void OnRange() { calls.emplace_back("range"); }
  void OnNameChanged() { calls.emplace_back("name changed"); }
  void OnItemChanged(NMHDR* header, LRESULT* result) {
    calls.emplace_back("item changed " + std::to_string(header->idFrom));
    *result = 7;
  }
  BOOL OnHelpInfo(HELPINFO* info) {
    helpSeen = info;
    return TRUE;
  }
  void OnContextMenu(CWnd* window, CPoint point) {
    contextWindow = window->m_hWnd;
    contextClass = window->GetRuntimeClass()->m_lpszClassName;
    contextPoint = point;
  }
  LRESULT OnProbe(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam) + lParam; }
  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, kName, name); }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CommandDerived, CommandBase)
  ON_COMMAND(kSave, OnSaveHere)
  ON_COMMAND_RANGE(kRangeFirst, kRangeLast, OnRange)
  ON_EN_CHANGE(kName, OnNameChanged)
  ON_NOTIFY(LVN_ITEMCHANGED, kList, OnItemChanged)
  ON_WM_HELPINFO()
  ON_WM_CONTEXTMENU()
  ON_MESSAGE(kProbe, OnProbe)
END_MESSAGE_MAP()

// Whether a handler fits an entry kind: the entry macros refuse at compile time what does not.
template <AfxSig Kind, auto Handler>
concept FitsEntry = requires { requires afx_detail::Thunk<Handler>::kind == Kind; };

struct Handlers : CWnd {
  void Command() {}
  void Notify(NMHDR*, LRESULT*) {}
  BOOL Help(HELPINFO*) { return TRUE; }
  void TakesAnInt(int) {}
  int AnswersAnInt() { return 0; }
};
static_assert(FitsEntry<AfxSig_vv, &Handlers::Command>);
static_assert(FitsEntry<AfxSig_vNMHDRpl, &Handlers::Notify>);
static_assert(FitsEntry<AfxSig_bHELPINFO, &Handlers::Help>);
static_assert(!FitsEntry<AfxSig_vv, &Handlers::Notify>);       // a notification handler as a command
static_assert(!FitsEntry<AfxSig_vNMHDRpl, &Handlers::Command>);
static_assert(!FitsEntry<AfxSig_vv, &Handlers::TakesAnInt>);   // no kind takes these
static_assert(!FitsEntry<AfxSig_vv, &Handlers::AnswersAnInt>);

using MessageMapTest = AfxWindowFixture;

TEST_F(MessageMapTest, ACommandFindsTheMostDerivedEntryThenTheBases) {
  struct Case {
    UINT id;
    BOOL handled;
    const char* call;
  };
  const Case cases[] = {
      {kSave, TRUE, "derived save"},   // the derived entry hides the base's
      {kPrint, TRUE, "base print"},    // found in the base map
      {kRangeFirst, TRUE, "range"},
      {kRangeLast, TRUE, "range"},
      {kRangeLast + 1, FALSE, nullptr},
      {4711, FALSE, nullptr},
  };
  for (const Case& c : cases) {
    CommandDerived target;
    EXPECT_EQ(target.OnCmdMsg(c.id, CN_COMMAND, nullptr, nullptr), c.handled) << c.id;
    if (c.call != nullptr) {
      EXPECT_THAT(target.calls, ElementsAre(c.call)) << c.id;
    } else {
      EXPECT_TRUE(target.calls.empty()) << c.id;
    }
  }
}

TEST_F(MessageMapTest, AHandlerQueryReportsTheTargetWithoutCallingIt) {
  CommandDerived target;
  AFX_CMDHANDLERINFO info{nullptr, nullptr};
  EXPECT_TRUE(target.OnCmdMsg(kPrint, CN_COMMAND, nullptr, &info));
  EXPECT_EQ(info.pTarget, &target);
  EXPECT_NE(info.pmf, nullptr);
  EXPECT_TRUE(target.calls.empty());
  // A control notification code is not a menu command.
  EXPECT_FALSE(target.OnCmdMsg(kSave, EN_CHANGE, nullptr, &info));
}

class SubclassedWindowTest : public AfxWindowFixture {
 protected:
  void SetUp() override {
    AfxWindowFixture::SetUp();
    window = Keep(MakePlainWindow());
    edit = CreateWindowExW(0, u"Edit", u"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 12, window,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kName)), nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(target.SubclassWindow(window));
  }
  void TearDown() override {
    if (target.m_hWnd != nullptr) target.UnsubclassWindow();
    AfxWindowFixture::TearDown();
  }

  HWND window = nullptr;
  HWND edit = nullptr;
  CommandDerived target;
};

TEST_F(SubclassedWindowTest, EveryEntryKindReachesItsHandlerWithTheMessagesArguments) {
  EXPECT_EQ(SendMessageW(window, WM_COMMAND, MAKEWPARAM(kPrint, 0), 0), 1);
  EXPECT_EQ(SendMessageW(window, WM_COMMAND, MAKEWPARAM(kPrint, 1), 0), 1);  // an accelerator
  SetWindowTextW(edit, u"DATA");  // the edit tells its parent EN_CHANGE
  NMHDR header{edit, kList, static_cast<UINT>(LVN_ITEMCHANGED)};
  EXPECT_EQ(SendMessageW(window, WM_NOTIFY, kList, reinterpret_cast<LPARAM>(&header)), 7);
  HELPINFO help{sizeof(HELPINFO), HELPINFO_WINDOW, static_cast<int>(kName), edit, 0, {0, 0}};
  EXPECT_EQ(SendMessageW(window, WM_HELP, 0, reinterpret_cast<LPARAM>(&help)), TRUE);
  EXPECT_EQ(target.helpSeen, &help);
  SendMessageW(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), MAKELPARAM(-5, 40));
  EXPECT_EQ(target.contextPoint, CPoint(-5, 40));
  EXPECT_EQ(target.contextWindow, edit);
  EXPECT_EQ(target.contextClass, "CEdit");
  EXPECT_EQ(SendMessageW(window, kProbe, 30, 12), 42);
  EXPECT_THAT(target.calls,
              ElementsAre("base print", "base print", "name changed", "item changed 201"));
}

TEST_F(SubclassedWindowTest, WhatTheMapLeavesReachesTheWindowsOwnProcedure) {
  EXPECT_EQ(SendMessageW(window, WM_APP + 1, 0, 0), kPlainAnswer);
  // A handled message does not.
  SendMessageW(window, kProbe, 1, 2);
  EXPECT_EQ(std::count(PlainMessages().begin(), PlainMessages().end(), kProbe), 0);
  // Nor does an unknown command's answer come from the map.
  EXPECT_EQ(SendMessageW(window, WM_COMMAND, MAKEWPARAM(4711, 0), 0), 0);
}

TEST_F(SubclassedWindowTest, UnsubclassingGivesTheWindowItsProcedureBack) {
  EXPECT_EQ(target.UnsubclassWindow(), window);
  EXPECT_EQ(CWnd::FromHandlePermanent(window), nullptr);
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(kPrint, 0), 0);
  EXPECT_TRUE(target.calls.empty());
  EXPECT_EQ(SendMessageW(window, WM_APP + 1, 0, 0), kPlainAnswer);
}

TEST_F(SubclassedWindowTest, LoadingControlsDropsTheirNotificationsSavingKeepsThem) {
  target.name = u"PUBLIC";
  ASSERT_TRUE(target.UpdateData(FALSE));
  WCHAR text[16] = {};
  GetWindowTextW(edit, text, 16);
  EXPECT_EQ(std::u16string(text), u"PUBLIC");
  EXPECT_TRUE(target.calls.empty());  // the EN_CHANGE of loading is not the user's change
  SetWindowTextW(edit, u"DATA");
  ASSERT_TRUE(target.UpdateData(TRUE));
  EXPECT_EQ(target.name, u"DATA");
  EXPECT_THAT(target.calls, ElementsAre("name changed"));
}

// Deletes itself after its window's last message, as heap window objects do.
class SelfDeleting : public CWnd {
 public:
  explicit SelfDeleting(bool* deleted) : deleted_(deleted) {}
  ~SelfDeleting() override { *deleted_ = true; }
  void PostNcDestroy() override { delete this; }

 private:
  bool* deleted_;
};

TEST_F(MessageMapTest, DestroyingTheWindowDetachesTheObjectAndCallsPostNcDestroy) {
  HWND window = MakePlainWindow();
  bool deleted = false;
  auto* object = new SelfDeleting(&deleted);
  ASSERT_TRUE(object->SubclassWindow(window));
  EXPECT_EQ(CWnd::FromHandlePermanent(window), object);
  DestroyWindow(window);
  EXPECT_TRUE(deleted);
  EXPECT_EQ(CWnd::FromHandlePermanent(window), nullptr);
  // The window's own procedure still saw its last message.
  EXPECT_EQ(PlainMessages().back(), static_cast<UINT>(WM_NCDESTROY));
}

TEST_F(MessageMapTest, AnObjectGoingFirstTakesItsWindowWithIt) {
  HWND window = MakePlainWindow();
  {
    CommandBase object;
    ASSERT_TRUE(object.SubclassWindow(window));
  }
  EXPECT_FALSE(IsWindow(window));
}

}  // namespace
}  // namespace afxtest
