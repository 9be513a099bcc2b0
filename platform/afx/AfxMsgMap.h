// Message maps: each class derived from CCmdTarget that handles messages declares a table of
// entries (DECLARE_MESSAGE_MAP in the class, BEGIN_MESSAGE_MAP ... END_MESSAGE_MAP in one
// source file) whose last link names its base class's table, so a message that a class does
// not handle is looked up in its bases, up to CCmdTarget.
//
// Every entry records one handler kind (AfxSig) and a thunk that calls the member function with
// the arguments of that kind. The thunk is made from the member function's own type, so a
// handler whose signature does not fit its entry is refused at compile time and no member
// pointer is ever cast to another type. CCmdTarget::OnCmdMsg and CWnd::OnWndMsg are the only
// places that look entries up; the thunks are the only code that calls handlers.
#pragma once

#include "platform/afx/AfxExport.h"
#include "platform/afx/CPoint.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Help.h"
#include "platform/win32/Messages.h"

class CCmdTarget;
class CWnd;
class CMenu;

// The handler kinds.
enum AfxSig : UINT {
  AfxSig_end = 0,    // the end of a table
  AfxSig_vv,         // void ()                        commands, control notifications, WM_DESTROY
  AfxSig_vNMHDRpl,   // void (NMHDR*, LRESULT*)        WM_NOTIFY
  AfxSig_bHELPINFO,  // BOOL (HELPINFO*)               WM_HELP
  AfxSig_vWp,        // void (CWnd*, CPoint)           WM_CONTEXTMENU
  AfxSig_vMwb,       // void (CMenu*, UINT, BOOL)      WM_INITMENUPOPUP
  AfxSig_lwl,        // LRESULT (WPARAM, LPARAM)       ON_MESSAGE
};

// The command code of a menu or accelerator command in WM_COMMAND.
#define CN_COMMAND 0

// What a thunk is called with and where it leaves the message's answer.
struct AfxHandlerCall {
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  NMHDR* notifyHeader = nullptr;   // WM_NOTIFY only
  LRESULT* notifyResult = nullptr; // WM_NOTIFY only
  LRESULT result = 0;
};

using AFX_PMSG = void (*)(CCmdTarget& target, AfxHandlerCall& call);

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // WM_COMMAND, WM_NOTIFY or the window message
  UINT nCode;     // the command or notification code (16 bits), 0 for window messages
  UINT nID;       // the first control or command id
  UINT nLastID;   // the last id of the range
  UINT_PTR nSig;  // an AfxSig
  AFX_PMSG pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for CCmdTarget's, the root
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// What OnCmdMsg's pExtra points at for WM_NOTIFY.
struct AFX_NOTIFY {
  LRESULT* pResult;
  NMHDR* pNMHDR;
};

// What OnCmdMsg fills, instead of calling, when asked only whether a handler exists.
struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget;
  AFX_PMSG pmf;
};

// The window object of the window handle in a message parameter (a temporary one when it has
// no permanent one), and the menu object of a menu handle.
AFX_API CWnd* AfxWindowFromMessage(WPARAM handle);
AFX_API CMenu* AfxMenuFromMessage(WPARAM handle);

namespace afx_detail {

// The thunk of a handler, chosen by the handler's type; no thunk for a type of no known kind.
template <auto Handler>
struct Thunk;

template <class T, void (T::*Handler)()>
struct Thunk<Handler> {
  static constexpr AfxSig kind = AfxSig_vv;
  static void Call(CCmdTarget& target, AfxHandlerCall&) { (static_cast<T&>(target).*Handler)(); }
};

template <class T, void (T::*Handler)(NMHDR*, LRESULT*)>
struct Thunk<Handler> {
  static constexpr AfxSig kind = AfxSig_vNMHDRpl;
  static void Call(CCmdTarget& target, AfxHandlerCall& call) {
    (static_cast<T&>(target).*Handler)(call.notifyHeader, call.notifyResult);
  }
};

template <class T, BOOL (T::*Handler)(HELPINFO*)>
struct Thunk<Handler> {
  static constexpr AfxSig kind = AfxSig_bHELPINFO;
  static void Call(CCmdTarget& target, AfxHandlerCall& call) {
    call.result = (static_cast<T&>(target).*Handler)(reinterpret_cast<HELPINFO*>(call.lParam));
  }
};

template <class T, void (T::*Handler)(CWnd*, CPoint)>
struct Thunk<Handler> {
  static constexpr AfxSig kind = AfxSig_vWp;
  static void Call(CCmdTarget& target, AfxHandlerCall& call) {
    (static_cast<T&>(target).*Handler)(AfxWindowFromMessage(call.wParam), CPoint(call.lParam));
  }
};

template <class T, void (T::*Handler)(CMenu*, UINT, BOOL)>
struct Thunk<Handler> {
  static constexpr AfxSig kind = AfxSig_vMwb;
  static void Call(CCmdTarget& target, AfxHandlerCall& call) {
    (static_cast<T&>(target).*Handler)(AfxMenuFromMessage(call.wParam), LOWORD(call.lParam),
                                       static_cast<BOOL>(HIWORD(call.lParam)));
  }
};

template <class T, LRESULT (T::*Handler)(WPARAM, LPARAM)>
struct Thunk<Handler> {
  static constexpr AfxSig kind = AfxSig_lwl;
  static void Call(CCmdTarget& target, AfxHandlerCall& call) {
    call.result = (static_cast<T&>(target).*Handler)(call.wParam, call.lParam);
  }
};

// One table entry; refuses a handler whose kind is not the one the entry's macro needs.
template <AfxSig Kind, auto Handler>
constexpr AFX_MSGMAP_ENTRY Entry(UINT message, UINT code, UINT id, UINT lastId) {
  static_assert(Thunk<Handler>::kind == Kind, "the handler's signature does not fit this entry");
  return AFX_MSGMAP_ENTRY{message, code, id, lastId, Kind, &Thunk<Handler>::Call};
}

}  // namespace afx_detail

// In the class body.
#define DECLARE_MESSAGE_MAP()                      \
 protected:                                        \
  static const AFX_MSGMAP* GetThisMessageMap();    \
  const AFX_MSGMAP* GetMessageMap() const override;

// In one source file: the table of theClass, chained to baseClass's.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                           \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }      \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                      \
    using ThisClass [[maybe_unused]] = theClass;                                         \
    using TheBaseClass = baseClass;                                                      \
    static const AFX_MSGMAP_ENTRY messageEntries[] = {
#define END_MESSAGE_MAP()                                                                \
  AFX_MSGMAP_ENTRY{0, 0, 0, 0, AfxSig_end, nullptr}};                                    \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0]}; \
    return &messageMap;                                                                  \
  }

#define AFX_ENTRY_(kind, message, code, id, lastId, memberFxn)                           \
  afx_detail::Entry<kind, &ThisClass::memberFxn>(                                        \
      static_cast<UINT>(message), static_cast<UINT>(static_cast<WORD>(code)),            \
      static_cast<UINT>(static_cast<WORD>(id)), static_cast<UINT>(static_cast<WORD>(lastId))),

// Commands from menus, buttons and accelerators: void handler().
#define ON_COMMAND(id, memberFxn) AFX_ENTRY_(AfxSig_vv, WM_COMMAND, CN_COMMAND, id, id, memberFxn)
#define ON_COMMAND_RANGE(id, lastId, memberFxn) \
  AFX_ENTRY_(AfxSig_vv, WM_COMMAND, CN_COMMAND, id, lastId, memberFxn)
// A control's notification in WM_COMMAND: void handler().
#define ON_CONTROL(code, id, memberFxn) AFX_ENTRY_(AfxSig_vv, WM_COMMAND, code, id, id, memberFxn)
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
// A WM_NOTIFY code from a control: void handler(NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, memberFxn) \
  AFX_ENTRY_(AfxSig_vNMHDRpl, WM_NOTIFY, static_cast<int>(code), id, id, memberFxn)
// Window messages, each with the handler name the class library gives it.
#define ON_WM_HELPINFO() AFX_ENTRY_(AfxSig_bHELPINFO, WM_HELP, 0, 0, 0, OnHelpInfo)
#define ON_WM_CONTEXTMENU() AFX_ENTRY_(AfxSig_vWp, WM_CONTEXTMENU, 0, 0, 0, OnContextMenu)
#define ON_WM_DESTROY() AFX_ENTRY_(AfxSig_vv, WM_DESTROY, 0, 0, 0, OnDestroy)
#define ON_WM_INITMENUPOPUP() AFX_ENTRY_(AfxSig_vMwb, WM_INITMENUPOPUP, 0, 0, 0, OnInitMenuPopup)
// Any message: LRESULT handler(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) AFX_ENTRY_(AfxSig_lwl, message, 0, 0, 0, memberFxn)
