/*
 * Chooses the help engine by comparing the application's help file name with a fixed list, then
 * opens the topic there. ShowControlHelpTopic makes no such choice and goes straight to the
 * application's HTML help.
 */
#include "module/pages/PageHelp.h"

#include "client/console/ConsoleFileName.h"
#include "client/console/ConsoleHelp.h"
#include "platform/afx/CString.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/ModuleState.h"

namespace {

// The product's help files, in the order they are tried.
constexpr const WCHAR* kModuleHelpFiles[] = {_T("hkrunplf.chm"), _T("hkrunzls.chm"),
                                             _T("hkruninf.chm"), _T("hkrunipl.chm"),
                                             _T("hkrunnav.chm")};

}  // namespace

BOOL PageHelpUsesModuleFile() {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return FALSE;
  // The folder is dropped before the comparison: C:\Help\HKRUNZLS.CHM matches the second entry.
  const CString fileName(ConsoleFileNameOfPath(app->m_pszHelpFilePath).c_str());
  for (const WCHAR* helpFile : kModuleHelpFiles) {
    if (fileName.CompareNoCase(helpFile) == 0) return TRUE;
  }
  return FALSE;
}

void ShowPageHelpTopic(HWND owner, DWORD topic) {
  if (PageHelpUsesModuleFile()) {
    // The application object needs no null test here, since TRUE is returned only when there is
    // one.
    AfxGetApp()->HtmlHelp(topic, HH_HELP_CONTEXT);
  } else {
    ConsoleShowHelp(owner, topic);
  }
}

BOOL ShowControlHelpTopic(const HELPINFO* info, int informationId) {
  if (info != nullptr && info->iContextType == HELPINFO_WINDOW && info->iCtrlId != informationId) {
    if (CWinApp* app = AfxGetApp()) app->HtmlHelp(static_cast<DWORD>(info->iCtrlId), HH_HELP_CONTEXT);
  }
  return TRUE;
}
