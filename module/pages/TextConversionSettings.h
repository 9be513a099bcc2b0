// The shared text-conversion settings: one set per process, filled from the host by the file
// share page when it loads a share, written by the text conversion page when the user leaves
// it, and sent by the file share page when the sheet is applied. Their extension list is the
// module-wide extensionList (frame/ModuleObjects.h), which the application object deletes at
// exit. They assume one file-share sheet per process at a time.
#pragma once

#include <memory>
#include <vector>

#include "client/programcall/PcRecord.h"
#include "platform/afx/CString.h"
#include "platform/afx/CStringArray.h"

struct TextConversionSettings {
  CString textConversionCode = _T("0");  // "0" off, "1" and "2" the two options
  int textConversionCcsid = 0;            // 0 = none chosen
  int extensionCount = 0;
  bool extensionListChanged = false;  // set by every Add and Remove
};

// The process's settings.
TextConversionSettings& SharedTextConversion();

// The shared extension list, or null when it is absent.
const CStringArray* SharedExtensionList();
// Replaces the shared extension list (null: absent); the previous one is deleted.
void ReplaceSharedExtensionList(std::unique_ptr<CStringArray> list);

// The settings of a new share: "0", no CCSID, no extensions.
void ResetSharedTextConversion();

// The texts of the extension entries of a ZLSL0101 entry, count of them, each read into a
// buffer of 47 wide characters. The entries belong to the current-share array and are read
// here only, never kept: a later lookup refills the array. Entries the host did not send are
// left out.
std::vector<CString> ReadListedExtensions(PcRecordBase* entry, int count);
