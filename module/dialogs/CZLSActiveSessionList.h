// CZLSActiveSessionList: the snapshot of a host's sessions that the console hands to the
// sessions dialog: the items in insertion order, the host system the sessions are ended on, a
// name for the dialog's header, and the local time at which the snapshot was made.
//
// Ownership: the list owns its items. Whoever appends an item (through the base list's own
// operations: AddTail, GetHeadPosition, GetNext, GetCount, IsEmpty, RemoveHead) hands it over;
// the destructor deletes every item once, through its virtual destructor. A null entry may stand
// in the list: the dialog skips it and the destructor ignores it. The list itself belongs to
// the dialog it is given to.
//
// The destructor is defined here, so the class has no key function and a console that sees only
// this header gets its type information too.
#pragma once

#include "module/dialogs/CZLSActiveSessionItem.h"
#include "platform/afx/CObList.h"
#include "platform/afx/CString.h"
#include "platform/afx/CTypedPtrList.h"
#include "platform/extras/ModuleExports.h"
#include "platform/win32/Time.h"

class CZLSActiveSessionList : public CTypedPtrList<CObList, CZLSActiveSessionItem*> {
 public:
  // An empty list of the sessions of systemName, shown as displayName, made now (local time).
  // Exported (83).
  SENDREL_EXPORT CZLSActiveSessionList(CString systemName, CString displayName);
  // Deletes every non-null item, from the head.
  ~CZLSActiveSessionList() override {
    while (!IsEmpty()) delete RemoveHead();
  }

  // The first insert of the dialog's header line.
  CString displayName;
  // The host system on which the dialog ends sessions.
  CString systemName;
  // The local time of construction; it never changes.
  SYSTEMTIME creationTime{};
};
