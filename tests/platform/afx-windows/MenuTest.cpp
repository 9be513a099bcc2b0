// Menus and the product's resources reached through the module state: the sessions dialog of
// HKRUMNSS.DLL run by CDialog from its resource, its menu bar as a menu object, a menu loaded
// by number and tracked as a pop-up whose choice the script gives, and WM_INITMENUPOPUP
// reaching the owner's map with the menu's own object.
#include <gmock/gmock.h>

#include "platform/afx/AfxHandleMaps.h"
#include "platform/afx/CDialog.h"
#include "platform/afx/CListCtrl.h"
#include "platform/afx/CMenu.h"
#include "platform/afx/ModuleState.h"
#include "platform/afx/ModuleStateGuard.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Resources.h"
#include "resources/common/ResourceIds.h"
#include "tests/platform/afx-windows/AfxWindowFixture.h"

namespace afxtest {
namespace {

// The sessions dialog as the product's dialog would handle its menu commands.
class SessionsDialog : public CDialog {
 public:
  SessionsDialog() : CDialog(IDD_ACTIVE_SESSIONS) {}

  int ended = 0;
  CMenu* popupSeen = nullptr;
  UINT popupIndex = 99;
  CMenu contextMenu;
  bool listIsListCtrl = false;
  bool barIsMenu = false;
  HICON icon = nullptr;
  HICON iconShown = nullptr;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    listIsListCtrl = GetDlgItem(IDC_SESSION_LIST)->IsKindOf(RUNTIME_CLASS(CListCtrl));
    CMenu* bar = GetMenu();
    barIsMenu = bar != nullptr && bar->GetMenuItemCount() == 3;
    icon = LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDI_ACTIVE_SESSIONS));
    SetIcon(icon, TRUE);
    iconShown = GetIcon(TRUE);
    return TRUE;
  }
  void OnEnd() { ++ended; }
  void OnClose() { EndDialog(IDOK); }
  void OnInitMenuPopup(CMenu* popup, UINT index, BOOL) {
    popupSeen = popup;
    popupIndex = index;
    popup->EnableMenuItem(ID_SESSION_CLOSE, MF_GRAYED);
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SessionsDialog, CDialog)
  ON_COMMAND(ID_SESSION_END, OnEnd)
  ON_COMMAND(ID_SESSION_CLOSE, OnClose)
  ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

class ProductResourcesTest : public AfxWindowFixture {
 protected:
  void SetUp() override {
    AfxWindowFixture::SetUp();
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&controls));
    product = LoadLibraryW(
        win32::Utf8ToUtf16(std::string(SENDREL_RESOURCE_DIR_DEFAULT) + "HKRUMNSS.DLL").c_str());
    ASSERT_NE(product, nullptr);
    moduleState.m_hCurrentInstanceHandle = product;
    moduleState.m_hCurrentResourceHandle = product;
  }
  void TearDown() override {
    AfxWindowFixture::TearDown();
    if (product != nullptr) FreeLibrary(product);
  }

  HMODULE product = nullptr;
  AFX_MODULE_STATE moduleState{TRUE};
};

TEST_F(ProductResourcesTest, TheSessionsDialogRunsFromItsResourceWithItsMenuBar) {
  AFX_MAINTAIN_STATE2 state(&moduleState);
  SessionsDialog dialog;
  presenter().ScriptInput([&](HWND window) {
    // A menu-bar command reaches the map as WM_COMMAND.
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(ID_SESSION_END, 0), 0);
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(ID_SESSION_CLOSE, 0), 0);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.ended, 1);
  EXPECT_TRUE(dialog.listIsListCtrl);
  EXPECT_TRUE(dialog.barIsMenu);
  EXPECT_NE(dialog.icon, nullptr);
  EXPECT_EQ(dialog.iconShown, dialog.icon);
}

TEST_F(ProductResourcesTest, ALoadedMenusPopupIsTrackedAndItsChoiceComesBackAsACommand) {
  AFX_MAINTAIN_STATE2 state(&moduleState);
  SessionsDialog dialog;
  presenter().ScriptInput([&](HWND window) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_ACTIVE_SESSIONS_MENU));
    CMenu* file = menu.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetMenuItemID(0), static_cast<UINT>(ID_SESSION_END));
    // Chosen with TPM_RETURNCMD: the command is the answer, nothing is posted.
    presenter().ScriptMenuChoice(ID_SESSION_END);
    EXPECT_EQ(file->TrackPopupMenu(TPM_LEFTBUTTON | TPM_RETURNCMD, 10, 20, &dialog),
              static_cast<BOOL>(ID_SESSION_END));
    EXPECT_EQ(dialog.popupSeen, file);  // the owner was asked first
    EXPECT_EQ(dialog.ended, 0);
    // Without it the choice is posted to the owner and reaches its map.
    presenter().ScriptMenuChoice(ID_SESSION_END);
    EXPECT_TRUE(file->TrackPopupMenu(TPM_LEFTBUTTON, 10, 20, &dialog));
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    EXPECT_EQ(dialog.ended, 1);
    ASSERT_EQ(presenter().TrackedMenus().size(), 2u);
    const auto& tracked = presenter().TrackedMenus()[0];
    EXPECT_EQ(tracked.request.owner, window);
    ASSERT_EQ(tracked.items.size(), 3u);
    EXPECT_TRUE(tracked.items[0].enabled);
    EXPECT_FALSE(tracked.items[2].enabled);  // greyed by the owner's WM_INITMENUPOPUP
    EndDialog(window, IDCANCEL);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

using MenuTest = AfxWindowFixture;

TEST_F(MenuTest, AMenuObjectOwnsItsMenuAndTemporaryOnesDoNot) {
  HMENU bar = nullptr;
  HMENU popup = CreatePopupMenu();
  {
    CMenu menu;
    ASSERT_TRUE(menu.CreateMenu());
    bar = menu.GetSafeHmenu();
    ASSERT_TRUE(menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup), u"&File"));
    CMenu* sub = menu.GetSubMenu(0);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->m_hMenu, popup);
    EXPECT_EQ(CMenu::FromHandle(popup), sub);
    EXPECT_EQ(CMenu::FromHandle(bar), &menu);
    EXPECT_FALSE(menu.CreatePopupMenu());  // it has its menu
    EXPECT_EQ(menu.GetSubMenu(5), nullptr);
    AfxLockTempMaps();
    AfxUnlockTempMaps();  // the temporary object goes, the submenu stays
    EXPECT_TRUE(IsMenu(popup));
  }
  EXPECT_FALSE(IsMenu(bar));
  EXPECT_FALSE(IsMenu(popup));

  CMenu attached;
  HMENU own = CreatePopupMenu();
  ASSERT_TRUE(attached.Attach(own));
  CMenu second;
  EXPECT_FALSE(second.Attach(own));
  EXPECT_EQ(attached.Detach(), own);
  EXPECT_TRUE(IsMenu(own));
  DestroyMenu(own);
}

}  // namespace
}  // namespace afxtest
