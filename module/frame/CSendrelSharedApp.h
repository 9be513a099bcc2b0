// The module's application object. At process attach it binds the resource library
// "HKRUMNSS.DLL" as the module's resource source and sets the help file path; at detach it
// frees the library and the shared extension list. Every message box the class library shows
// while the module context is current passes through its DoMessageBox, which applies the
// client's message-box style.
#pragma once

#include "platform/afx/CWinApp.h"

class CSendrelSharedApp : public CWinApp {
 public:
  CSendrelSharedApp();
  // Clears the title and help-path pointers too, so a process that ends with the module still
  // loaded never lets the base class free the module's own storage.
  ~CSendrelSharedApp() override;

  // The application handles no messages: its map is empty.
  const AFX_MSGMAP* GetMessageMap() const override;
  BOOL InitInstance() override;
  int ExitInstance() override;
  int DoMessageBox(LPCTSTR prompt, UINT type, UINT helpId) override;

  // Capacity of the help-path buffer in wide characters, terminator included.
  static constexpr int kHelpPathCapacity = 256;
};
