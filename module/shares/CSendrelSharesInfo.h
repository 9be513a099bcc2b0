// The shares of one host system as the console sees them: the system name, a list of file
// shares (list kind 0) and a list of print shares (list kind 1). The object owns both lists and
// their ShareData entries; GetShare hands out pointers that stay valid until the object is
// destroyed. The console creates and frees objects through the module's exports.
#pragma once

#include "platform/extras/ModuleExports.h"
#include "module/shares/ShareData.h"
#include "platform/afx/CObList.h"
#include "platform/afx/CTypedPtrList.h"

class CSendrelSharesInfo {
 public:
  using ShareList = CTypedPtrList<CObList, ShareData*>;

  static constexpr int kFileShares = 0;
  static constexpr int kPrintShares = 1;
  static constexpr int kSystemNameCapacity = 260;  // wide characters, terminator included

  // Copies the system name and creates both lists. A name too long for the buffer is refused:
  // the object keeps an empty name, and its loaders then fail without reaching any host.
  SENDREL_EXPORT explicit CSendrelSharesInfo(LPCWSTR systemName);
  // Deletes every entry of both lists, then the lists.
  SENDREL_EXPORT ~CSendrelSharesInfo();
  CSendrelSharesInfo(const CSendrelSharesInfo&) = delete;
  CSendrelSharesInfo& operator=(const CSendrelSharesInfo&) = delete;

  // Number of entries of a list kind; 0 for an unknown kind or a missing list.
  SENDREL_EXPORT int GetShareCount(int listKind);
  // The entry at index of a list kind, or null when the kind, the list or the index is not there.
  SENDREL_EXPORT ShareData* GetShare(int listKind, int index);

  // Loads both lists in format ZLSL0100; honours the "Show shares" setting unless forced.
  // Returns 1 on success (the lists were appended to), 0 on failure (the lists are unchanged).
  SENDREL_EXPORT int LoadShares(int force);
  // Loads both lists in format ZLSL0101, with print type, printer text, printer file and flag.
  int LoadSharesExtended();

  // 1 and the share name in buffer when a print share serves that output queue; else 0.
  int FindPrintShare(LPCWSTR queue, LPCWSTR library, LPWSTR buffer, DWORD size);

  // 1 when the server of that system uses network authentication, else 0.
  SENDREL_EXPORT static int IsSendrelKerberosEnabled(LPCWSTR systemName);

 private:
  ShareList* List(int listKind) const;

  WCHAR systemName_[kSystemNameCapacity];
  ShareList* fileShares_;
  ShareList* printShares_;
};
