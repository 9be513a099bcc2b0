/*
 * Binds a menu handle to an object and forwards menu operations to the Win32 functions on m_hMenu.
 * The loading and creating methods pass their new handle through Attach, which records it in the
 * module state's menu map, and Detach undoes both the record and the field.
 */
#include "platform/afx/CMenu.h"

#include "platform/afx/AfxHandleMaps.h"
#include "platform/afx/CWnd.h"
#include "platform/afx/ModuleStateChain.h"
#include "platform/win32/Resources.h"

IMPLEMENT_DYNAMIC(CMenu, CObject)

CMenu::~CMenu() {
  if (m_hMenu != nullptr) DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu) { return AfxGetHandleMaps().menus.FromHandle(menu); }

BOOL CMenu::Attach(HMENU menu) {
  // The field is tested first, so an object that has a menu never reaches the map and can't be
  // registered under a second handle.
  if (m_hMenu != nullptr || !AfxGetHandleMaps().menus.AttachPermanent(menu, this)) return FALSE;
  m_hMenu = menu;
  return TRUE;
}

HMENU CMenu::Detach() {
  HMENU menu = m_hMenu;
  AfxGetHandleMaps().menus.DetachPermanent(menu, this);
  m_hMenu = nullptr;
  return menu;
}

BOOL CMenu::LoadMenu(UINT id) { return LoadMenu(MAKEINTRESOURCEW(id)); }

BOOL CMenu::LoadMenu(LPCTSTR name) {
  // Tested before loading, because Attach would refuse the new menu and nothing would then own it.
  if (m_hMenu != nullptr) return FALSE;
  HINSTANCE resources = AfxFindResourceHandle(name, RT_MENU);
  return Attach(::LoadMenuW(resources, name));
}

BOOL CMenu::CreatePopupMenu() { return m_hMenu == nullptr && Attach(::CreatePopupMenu()); }

BOOL CMenu::CreateMenu() { return m_hMenu == nullptr && Attach(::CreateMenu()); }

BOOL CMenu::DestroyMenu() {
  // Detaching first removes the map entry while the handle is still valid.
  HMENU menu = Detach();
  return menu != nullptr && ::DestroyMenu(menu);
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR item, LPCTSTR text) {
  return ::AppendMenuW(m_hMenu, flags, item, text);
}

CMenu* CMenu::GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
  return static_cast<UINT>(::EnableMenuItem(m_hMenu, item, enable));
}

UINT CMenu::CheckMenuItem(UINT item, UINT check) { return ::CheckMenuItem(m_hMenu, item, check); }

UINT CMenu::GetMenuState(UINT item, UINT flags) const { return ::GetMenuState(m_hMenu, item, flags); }

int CMenu::GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }

UINT CMenu::GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect) {
  return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner != nullptr ? owner->m_hWnd : nullptr, rect);
}
