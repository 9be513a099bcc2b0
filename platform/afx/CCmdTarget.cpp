/*
 * Looks up commands and notifications in chained message maps and calls the handler found.
 * OnCmdMsg decodes its arguments, FindMessageEntry walks from the most derived class's table to
 * the root, and DispatchEntry runs the entry's thunk on this object.
 */
#include "platform/afx/CCmdTarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(const AFX_MSGMAP* map, UINT message,
                                                     UINT code, UINT id) {
  for (; map != nullptr; map = map->pfnGetBaseMap != nullptr ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry->nSig != AfxSig_end; ++entry) {
      // The first match wins, so a derived class's entry hides its base's, and an earlier entry
      // hides a later overlapping range.
      if (entry->nMessage == message && entry->nCode == code && id >= entry->nID &&
          id <= entry->nLastID) {
        return entry;
      }
    }
  }
  return nullptr;
}

void CCmdTarget::DispatchEntry(const AFX_MSGMAP_ENTRY& entry, AfxHandlerCall& call) {
  entry.pfn(*this, call);
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  auto packed = static_cast<DWORD>(nCode);
  // A high word of WM_NOTIFY (0x004E) marks a notification, so 0x004E0005 is notification code 5;
  // any other high word, such as 0 for a plain command, means WM_COMMAND.
  UINT message = HIWORD(packed) == WM_NOTIFY ? WM_NOTIFY : WM_COMMAND;
  UINT code = LOWORD(packed);
  const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), message, code, LOWORD(nID));
  if (entry == nullptr) return FALSE;
  if (pHandlerInfo != nullptr) {
    pHandlerInfo->pTarget = this;
    pHandlerInfo->pmf = entry->pfn;
    return TRUE;
  }
  AfxHandlerCall call;
  call.message = message;
  call.wParam = nID;
  if (message == WM_NOTIFY) {
    auto* notify = static_cast<AFX_NOTIFY*>(pExtra);
    if (notify == nullptr) return FALSE;
    call.notifyHeader = notify->pNMHDR;
    call.notifyResult = notify->pResult;
  }
  DispatchEntry(*entry, call);
  return TRUE;
}
