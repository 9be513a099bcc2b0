/*
 * Ties an application object to its module and gives it message boxes and help. An object built
 * while module initialisers run waits in one process-wide slot, guarded by a mutex, until
 * AfxClaimConstructedApp takes it; built at another time, it goes straight into the current module
 * state. The destructor clears the slot if it still points to the object.
 */
#include "platform/afx/CWinApp.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/afx/ModuleState.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/MessageBox.h"
#include "platform/extras/ModuleLoading.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Window.h"

IMPLEMENT_DYNAMIC(CWinApp, CObject)

namespace {

std::mutex constructedLock;
CWinApp* constructedApp = nullptr;

// A malloc'd copy of text, as the class library's own _tcsdup makes it.
LPCTSTR DuplicateText(LPCTSTR text) {
  if (text == nullptr) return nullptr;
  // The size is in bytes and counts the terminator: "abc" takes (3 + 1) * 2 = 8.
  std::size_t bytes = (win32::WideLength(text) + 1) * sizeof(WCHAR);
  auto* copy = static_cast<WCHAR*>(std::malloc(bytes));
  if (copy == nullptr) throw std::bad_alloc();
  std::memcpy(copy, text, bytes);
  return copy;
}

void FreeText(LPCTSTR text) { std::free(const_cast<WCHAR*>(text)); }

}  // namespace

CWinApp::CWinApp(LPCTSTR appName) : m_pszAppName(DuplicateText(appName)) {
  if (win32::IsModuleInitialiserObject(this)) {
    std::lock_guard<std::mutex> guard(constructedLock);
    constructedApp = this;
    // Leaves m_hInstance null and the module state untouched on this path.
    return;
  }
  AFX_MODULE_STATE* state = AfxGetModuleState();
  state->m_pCurrentWinApp = this;
  m_hInstance = state->m_hCurrentInstanceHandle;
}

CWinApp::~CWinApp() {
  {
    std::lock_guard<std::mutex> guard(constructedLock);
    if (constructedApp == this) constructedApp = nullptr;
  }
  // Only a pointer to this object is cleared, so a different application registered in either
  // state stays.
  for (AFX_MODULE_STATE* state : {AfxGetModuleState(), AfxGetAppModuleState()}) {
    if (state->m_pCurrentWinApp == this) state->m_pCurrentWinApp = nullptr;
  }
  if (m_pszAppName != nullptr) FreeText(m_pszAppName);
  if (m_pszHelpFilePath != nullptr) FreeText(m_pszHelpFilePath);
}

const AFX_MSGMAP* CWinApp::GetMessageMap() const { return nullptr; }

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

int CWinApp::DoMessageBox(LPCTSTR prompt, UINT type, UINT helpId) {
  // Boxes can nest, so the outer box's help context is put back afterwards.
  DWORD previousContext = m_dwPromptContext;
  m_dwPromptContext = helpId;
  LPCTSTR caption = m_pszAppName != nullptr ? m_pszAppName : AfxGetAppName();
  int result = MessageBoxW(GetActiveWindow(), prompt, caption, type);
  m_dwPromptContext = previousContext;
  return result;
}

void CWinApp::WinHelp(DWORD_PTR data, UINT command) {
  if (m_pszHelpFilePath == nullptr) return;
  ::WinHelpW(GetActiveWindow(), m_pszHelpFilePath, command, data);
}

void CWinApp::HtmlHelp(DWORD_PTR data, UINT command) {
  if (m_pszHelpFilePath == nullptr) return;
  ::HtmlHelpW(GetActiveWindow(), m_pszHelpFilePath, command, data);
}

CWinApp* AfxClaimConstructedApp() {
  std::lock_guard<std::mutex> guard(constructedLock);
  CWinApp* app = constructedApp;
  // Emptying the slot keeps a second claim from getting the same object.
  constructedApp = nullptr;
  return app;
}
