// CMenu: the class library's menu object, bound to a menu handle permanently (Attach, the
// Load and Create functions) or temporarily (FromHandle, kept in the module state's menu map;
// see platform/afx/AfxHandleMaps.h). A permanent object destroys its menu with itself.
#pragma once

#include "platform/afx/AfxExport.h"
#include "platform/afx/CObject.h"
#include "platform/win32/Menu.h"

class CWnd;

class AFX_API CMenu : public CObject {
  DECLARE_DYNAMIC(CMenu)

 public:
  CMenu() = default;
  ~CMenu() override;

  // The object of `menu`: its permanent one, else a temporary one. Null for null.
  static CMenu* FromHandle(HMENU menu);

  // FALSE when this object already has a menu or `menu` is null or already attached.
  BOOL Attach(HMENU menu);
  HMENU Detach();
  HMENU GetSafeHmenu() const { return m_hMenu; }
  operator HMENU() const { return m_hMenu; }  // NOLINT: the class library's conversion

  // The menu resource, looked up through the resource chain (AfxFindResourceHandle).
  BOOL LoadMenu(UINT id);
  BOOL LoadMenu(LPCTSTR name);
  BOOL CreatePopupMenu();
  BOOL CreateMenu();
  BOOL DestroyMenu();

  BOOL AppendMenu(UINT flags, UINT_PTR item = 0, LPCTSTR text = nullptr);
  // The submenu at the position, as a temporary object unless attached; null when none.
  CMenu* GetSubMenu(int position) const;
  UINT EnableMenuItem(UINT item, UINT enable);
  UINT CheckMenuItem(UINT item, UINT check);
  UINT GetMenuState(UINT item, UINT flags) const;
  int GetMenuItemCount() const;
  UINT GetMenuItemID(int position) const;
  // Shows the menu for `owner` at the screen point; see TrackPopupMenu in win32/Menu.h.
  BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT rect = nullptr);

  HMENU m_hMenu = nullptr;
};
