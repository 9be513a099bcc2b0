// CWnd: the class library's window object. An object is bound to a window handle either
// permanently (Attach, or SubclassWindow, which also routes the window's messages through
// AfxWndProc to the object's WindowProc and message map) or temporarily (FromHandle for a
// window without a permanent object of the current module state; see
// platform/afx/AfxHandleMaps.h for when temporary objects go). Permanent objects are kept per
// module state: the state that was current when the window was attached is the one AfxWndProc
// enters for each of the window's messages, so resources, message boxes and the application
// object resolve to that module.
//
// When the window is destroyed, the object is detached after WM_NCDESTROY and PostNcDestroy
// is called; a class whose objects live on the heap may delete itself there.
//
// Virtual slots after CCmdTarget's, in this order: PreSubclassWindow, PreTranslateMessage,
// DestroyWindow, WindowProc, DefWindowProc, OnWndMsg, OnCommand, OnNotify, PostNcDestroy,
// DoDataExchange, BeginModalState, EndModalState.
#pragma once

#include "platform/afx/AfxExport.h"
#include "platform/afx/CCmdTarget.h"
#include "platform/afx/CString.h"
#include "platform/win32/Window.h"

class CFont;
class CMenu;
class CDataExchange;
struct AFX_MODULE_STATE;

class AFX_API CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)

 public:
  CWnd() = default;
  // A window still attached is destroyed with its object.
  ~CWnd() override;

  // The object of `window`: its permanent object in the current module state, else a
  // temporary one whose class follows the window class (AfxTemporaryWindow.h). Null for null.
  static CWnd* FromHandle(HWND window);
  // The permanent object of `window` in the current module state, or null.
  static CWnd* FromHandlePermanent(HWND window);

  // Binds this object to `window` permanently, in the current module state. FALSE when this
  // object already has a window, or `window` is null or already has a permanent object.
  BOOL Attach(HWND window);
  // Unbinds the window and returns it; null when there was none.
  HWND Detach();
  // Attach, and route the window's messages through AfxWndProc; the procedure it had becomes
  // the one DefWindowProc calls.
  BOOL SubclassWindow(HWND window);
  // SubclassWindow of the child of `parent` with the id; FALSE when there is none.
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  // Gives the window its own procedure back and detaches it; returns it.
  HWND UnsubclassWindow();

  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return GetSafeHwnd(); }  // NOLINT: the class library's conversion

  // Called by SubclassWindow before the window's procedure is replaced; does nothing here.
  virtual void PreSubclassWindow();
  // A chance to handle a message before it is dispatched; FALSE here. The window system's
  // modal loop runs the dialog manager itself and does not call it.
  virtual BOOL PreTranslateMessage(MSG* message);
  virtual BOOL DestroyWindow();

  // Handles one message: OnWndMsg, and DefWindowProc for what it leaves.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The procedure the window had before it was subclassed, else DefWindowProcW.
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // DefWindowProc with the message being handled.
  LRESULT Default();

  // Sends WM_COMMAND to OnCommand, WM_NOTIFY to OnNotify, and other messages to the map
  // chain; TRUE when handled, with the answer in *result.
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // A command or control notification, routed through OnCmdMsg. Control notifications are
  // dropped while UpdateData moves values into the controls.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // A WM_NOTIFY notification, routed through OnCmdMsg.
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  // Called after the window's last message (WM_NCDESTROY), once the object is detached.
  virtual void PostNcDestroy();

  // Moves values between the controls and the members; nothing in the base.
  virtual void DoDataExchange(CDataExchange* dx);
  // Runs DoDataExchange; a failed validation (CUserException) answers FALSE, after the
  // failing routine has told the user and put the focus in its control.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  // Called on the owner around a modal loop this window's code opens; nothing in the base.
  virtual void BeginModalState();
  virtual void EndModalState();

  // Wrappers of the window functions.
  CWnd* GetDlgItem(int id) const;
  void SetWindowText(LPCTSTR text);
  int GetWindowText(LPTSTR text, int maxCount) const;
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const;
  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  CWnd* SetFocus();
  static CWnd* GetFocus();
  static CWnd* GetActiveWindow();
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  CWnd* GetParent() const;
  CWnd* GetWindow(UINT relation) const;
  CWnd* GetTopWindow() const;
  CWnd* GetNextWindow(UINT relation = GW_HWNDNEXT) const;
  int GetDlgCtrlID() const;
  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  // Takes the `remove` styles away and adds the `add` ones; with `flags`, SetWindowPos is
  // called with them (and SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE) so the frame
  // follows. FALSE when nothing changed.
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
  // The window's large (big) or small icon, through WM_SETICON; returns the icon it had.
  HICON SetIcon(HICON icon, BOOL big);
  HICON GetIcon(BOOL big) const;
  void SetFont(CFont* font, BOOL redraw = TRUE);
  CFont* GetFont() const;
  CMenu* GetMenu() const;
  void GetClientRect(LPRECT rect) const;
  void GetWindowRect(LPRECT rect) const;
  void ClientToScreen(LPPOINT point) const;
  void ScreenToClient(LPPOINT point) const;
  int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = 0);
  int GetDlgItemText(int id, CString& text) const;
  void SetDlgItemText(int id, LPCTSTR text);
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;

  HWND m_hWnd = nullptr;

 protected:
  // The handlers of the window messages the map macros name; each passes the message on to
  // the default processing.
  BOOL OnHelpInfo(HELPINFO* info);
  void OnContextMenu(CWnd* window, CPoint position);
  void OnDestroy();
  void OnInitMenuPopup(CMenu* popup, UINT index, BOOL isSystemMenu);

  // Detaches the window after its last message and calls PostNcDestroy.
  void OnNcDestroy();

  friend LRESULT AfxCallWndProc(CWnd* window, HWND handle, UINT message, WPARAM wParam,
                                LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  WNDPROC m_pfnSuper = nullptr;
  AFX_MODULE_STATE* m_pModuleState = nullptr;  // the state whose map holds this object
};

// The window procedure of every subclassed window: enters the module state of the window's
// object, keeps the temporary maps for the message and hands it to AfxCallWndProc.
AFX_API LRESULT CALLBACK AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Calls the object's WindowProc with the message as the current one (CWnd::Default), and
// detaches the object after WM_NCDESTROY.
AFX_API LRESULT AfxCallWndProc(CWnd* window, HWND handle, UINT message, WPARAM wParam,
                               LPARAM lParam);
