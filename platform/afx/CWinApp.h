// CWinApp: the application object. An executable or a module has at most one; the class library
// finds it through the module state (AfxGetApp) and calls its InitInstance when the module
// starts and its ExitInstance when it stops. Every message box the class library shows while
// its module is current goes through its DoMessageBox.
//
// How an application object becomes its module's: constructed while a module's static
// initialisers run (win32::IsModuleInitialiserObject), it is recorded as the process's one
// "constructed application", and the module's start-up (DllMain in sendrel_afxmodule) claims it
// with AfxClaimConstructedApp into the module's state. Constructed at any other time it becomes
// the application of the thread's current module state at once, as in an executable.
//
// m_pszAppName and m_pszHelpFilePath are owned by the object: the destructor releases them with
// free() when they are not null. A subclass that points them at storage of its own must set them
// back to null before the destructor runs.
//
// Help goes to the help file named by m_pszHelpFilePath, through the window system's viewers
// (WinHelpW, HtmlHelpW), with the active window as the caller.
//
// Virtual slots after CObject's, in this order: GetMessageMap, InitInstance, ExitInstance,
// DoMessageBox, WinHelp, HtmlHelp.
#pragma once

#include "platform/afx/AfxExport.h"
#include "platform/afx/CObject.h"
#include "platform/win32/Help.h"
#include "platform/win32/WinTypes.h"

// A class's table of message handlers; declared by the window classes.
struct AFX_MSGMAP;

class AFX_API CWinApp : public CObject {
  DECLARE_DYNAMIC(CWinApp)

 public:
  // `appName` (may be null) is copied into m_pszAppName.
  explicit CWinApp(LPCTSTR appName = nullptr);
  ~CWinApp() override;

  // The application's message map; the base application handles no messages.
  virtual const AFX_MSGMAP* GetMessageMap() const;

  // Called once when the module starts; FALSE stops the start. The base returns TRUE.
  virtual BOOL InitInstance();

  // Called once when the module stops (and after a refused InitInstance); returns the exit
  // code, 0 in the base.
  virtual int ExitInstance();

  // Shows `prompt` through MessageBoxW with the application's name as caption and the active
  // window as owner; `helpId` is the box's help context (m_dwPromptContext) while it is shown.
  // Returns the button pressed.
  virtual int DoMessageBox(LPCTSTR prompt, UINT type, UINT helpId);

  // Shows help `data` (a topic number for HELP_CONTEXT and HH_HELP_CONTEXT) of the
  // application's help file as `command` says; nothing when the application has no help file.
  virtual void WinHelp(DWORD_PTR data, UINT command = HELP_CONTEXT);
  virtual void HtmlHelp(DWORD_PTR data, UINT command = HH_HELP_CONTEXT);

  // The application's title, malloc'd, or null.
  LPCTSTR m_pszAppName = nullptr;
  // The path of the application's help file, malloc'd, or null.
  LPCTSTR m_pszHelpFilePath = nullptr;
  // The module the application belongs to.
  HINSTANCE m_hInstance = nullptr;
  // The help context of the message box being shown, 0 between boxes.
  DWORD m_dwPromptContext = 0;
};

// Hands the application object constructed during the running module initialisers to the
// module's start-up, and forgets it; null when none was constructed.
AFX_API CWinApp* AfxClaimConstructedApp();
