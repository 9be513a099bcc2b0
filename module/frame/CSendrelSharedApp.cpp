/*
 * Holds the single application object together with the module-level storage its title and
 * help-path pointers refer to. InitInstance finds the resource directory, binds the library there,
 * and only then loads the title, since that lookup goes through the new resource handle.
 * ExitInstance undoes this in turn: resource handle, library, pointers, extension list, and last
 * the base class.
 */
#include "module/frame/CSendrelSharedApp.h"

#include "client/core/CoreResourceDirectory.h"
#include "client/core/CoreMessageBoxStyle.h"
#include "module/frame/ModuleObjects.h"
#include "platform/afx/AfxMessageBox.h"
#include "platform/afx/CString.h"
#include "platform/afx/ModuleState.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/Modules.h"

CStringArray* extensionList = nullptr;

namespace {

constexpr UINT kApplicationTitleString = 0xE000;

HINSTANCE gResourceLibrary = nullptr;
// Defined before theApp, so it is constructed earlier and destroyed later; the application's
// destructor drops its pointer while this string still exists.
CString gTitle;
WCHAR gHelpPath[CSendrelSharedApp::kHelpPathCapacity] = {};

CSendrelSharedApp theApp;

}  // namespace

CSendrelSharedApp& TheSendrelApp() { return theApp; }

CSendrelSharedApp::CSendrelSharedApp() = default;
CSendrelSharedApp::~CSendrelSharedApp() {
  m_pszAppName = nullptr;
  m_pszHelpFilePath = nullptr;
}

const AFX_MSGMAP* CSendrelSharedApp::GetMessageMap() const { return nullptr; }

BOOL CSendrelSharedApp::InitInstance() {
  WCHAR directory[256] = {};
  DWORD length = 0;
  // Without a directory neither library, title nor help path is set, yet startup still reports
  // success.
  if (CoreGetResourceDirectory(0, directory, 256, &length, 0) != 0) return TRUE;

  CString helpPath = CString(directory) + _T("HKRUNZLS.CHM");
  CString libraryPath = CString(directory) + _T("HKRUMNSS.DLL");

  gResourceLibrary = LoadLibraryW(libraryPath);
  if (gResourceLibrary != nullptr) {
    AfxSetResourceHandle(gResourceLibrary);
  } else {
    // A failed load is reported but does not stop startup.
    AfxMessageBox(_T("UNABLE TO LOAD HKRUMNSS MRI DLL"), MB_OK);
  }

  if (gTitle.LoadString(kApplicationTitleString)) m_pszAppName = gTitle;

  // A help path that does not fit the buffer would name a different file: leave it unset.
  if (helpPath.GetLength() < kHelpPathCapacity) {
    win32::WideCopy(gHelpPath, kHelpPathCapacity, helpPath);
    m_pszHelpFilePath = gHelpPath;
  }
  return TRUE;
}

int CSendrelSharedApp::ExitInstance() {
  // A resource handle that has since been set to something else is left as it is.
  if (gResourceLibrary != nullptr && AfxGetResourceHandle() == gResourceLibrary) {
    AfxSetResourceHandle(AfxGetInstanceHandle());  // no look-up may reach the freed library
  }
  FreeLibrary(gResourceLibrary);
  gResourceLibrary = nullptr;
  // Both point into module storage, which the base class must not free.
  m_pszAppName = nullptr;
  m_pszHelpFilePath = nullptr;
  if (extensionList != nullptr) {
    delete extensionList;
    extensionList = nullptr;
  }
  return CWinApp::ExitInstance();
}

int CSendrelSharedApp::DoMessageBox(LPCTSTR prompt, UINT type, UINT helpId) {
  return CWinApp::DoMessageBox(prompt, CoreAdjustMessageBoxStyle(type), helpId);
}
