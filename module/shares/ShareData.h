// One share as the host lists it. The console reads the fields directly, so their order is
// part of the module's binary interface: never reorder or insert fields.
#pragma once

#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

class ShareData : public CObject {
 public:
  ShareData() = default;
  ~ShareData() override = default;

  CString shareName;
  CString location;      // file share: the path; print share: the qualified output queue
  CString description;
  int printType = 0;     // extended lists only
  CString printerText;   // extended lists only: the second 50-character print-share text
  CString printerFile;   // extended lists only: the qualified printer file
  int optionFlag = 0;    // extended lists only: 1 when the print-share yes/no setting is "1"
};
