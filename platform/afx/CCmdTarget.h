// CCmdTarget: the base of every class that takes commands and messages through a message map
// (platform/afx/AfxMsgMap.h). OnCmdMsg routes a command (WM_COMMAND) or a control notification
// (WM_NOTIFY) to the first matching entry of the object's map chain.
//
// Virtual slots after CObject's, in this order: OnCmdMsg, GetMessageMap.
#pragma once

#include "platform/afx/AfxExport.h"
#include "platform/afx/AfxMsgMap.h"
#include "platform/afx/CObject.h"

class AFX_API CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

 public:
  CCmdTarget() = default;

  // Looks up the handler of command `nID` with code `nCode` (a WM_COMMAND notification code,
  // or MAKELONG(code, WM_NOTIFY) with pExtra pointing at an AFX_NOTIFY) and calls it. With
  // `pHandlerInfo` the handler is only reported there, not called. TRUE when one was found.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

  // The first entry of the map chain starting at `map` for the message, code and id; null when
  // no class of the chain handles it.
  static const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code,
                                                  UINT id);

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;

  // Calls the entry's handler on this object: the one place a handler is called from.
  void DispatchEntry(const AFX_MSGMAP_ENTRY& entry, AfxHandlerCall& call);
};
