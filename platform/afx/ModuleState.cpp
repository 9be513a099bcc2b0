/*
 * Keeps one pointer per thread to the current module state and answers the Afx functions through
 * it. A null pointer stands for the process state, which is made the first time it is asked for.
 * Because the accessors go through AfxGetModuleState, one switch redirects the application object,
 * handles, name and lock count together; whoever switches should put the returned state back.
 */
#include "platform/afx/ModuleState.h"

#include <iterator>

#include "platform/afx/AfxHandleMaps.h"
#include "platform/afx/CWinApp.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/Modules.h"

namespace {

thread_local AFX_MODULE_STATE* currentState = nullptr;

AFX_MODULE_STATE* MakeProcessState() {
  auto* state = new AFX_MODULE_STATE(FALSE);  // lives as long as the process
  state->AttachTo(GetModuleHandleW(nullptr));
  return state;
}

}  // namespace

AFX_MODULE_STATE::AFX_MODULE_STATE(BOOL isDll) : m_bDLL(isDll) {}

// The body runs before the members are destroyed, so the handle maps still exist during this call.
AFX_MODULE_STATE::~AFX_MODULE_STATE() { AfxForgetWindowsOfState(this); }

void AFX_MODULE_STATE::AttachTo(HINSTANCE module) {
  m_hCurrentInstanceHandle = module;
  m_hCurrentResourceHandle = module;
  WCHAR path[4096] = {};
  DWORD length = GetModuleFileNameW(module, path, static_cast<DWORD>(std::size(path)));
  win32::WideString name(path, length);
  if (auto slash = name.find_last_of(_T("/\\")); slash != win32::WideString::npos) name.erase(0, slash + 1);
  // Cuts at the last dot only, so "tool.v2.exe" gives "tool.v2"; a name whose only dot comes
  // first, such as ".tool", stays whole.
  if (auto dot = name.find_last_of(_T('.')); dot != win32::WideString::npos && dot > 0) name.erase(dot);
  m_strDefaultAppName = name;
}

AFX_MODULE_STATE* AfxGetAppModuleState() {
  static AFX_MODULE_STATE* processState = MakeProcessState();
  return processState;
}

AFX_MODULE_STATE* AfxGetModuleState() {
  return currentState != nullptr ? currentState : AfxGetAppModuleState();
}

AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* state) {
  // Never null, even on a thread that had not switched, so it can be passed back as it is to
  // restore the state.
  AFX_MODULE_STATE* previous = AfxGetModuleState();
  currentState = state;
  return previous;
}

CWinApp* AfxGetApp() { return AfxGetModuleState()->m_pCurrentWinApp; }

HINSTANCE AfxGetInstanceHandle() { return AfxGetModuleState()->m_hCurrentInstanceHandle; }

HINSTANCE AfxGetResourceHandle() { return AfxGetModuleState()->m_hCurrentResourceHandle; }

void AfxSetResourceHandle(HINSTANCE resources) {
  AfxGetModuleState()->m_hCurrentResourceHandle = resources;
}

LPCTSTR AfxGetAppName() {
  AFX_MODULE_STATE* state = AfxGetModuleState();
  if (state->m_pCurrentWinApp != nullptr && state->m_pCurrentWinApp->m_pszAppName != nullptr) {
    return state->m_pCurrentWinApp->m_pszAppName;
  }
  // The text belongs to the state, so the pointer holds only until AttachTo names it anew or the
  // state goes.
  return state->m_strDefaultAppName.c_str();
}

void AfxLockApp() { ++AfxGetModuleState()->m_nLockCount; }

void AfxUnlockApp() {
  AFX_MODULE_STATE* state = AfxGetModuleState();
  // Without this floor an extra unlock would make the count negative, and AfxCanExitApp, which
  // tests for exactly zero, would answer FALSE.
  if (state->m_nLockCount > 0) --state->m_nLockCount;
}

BOOL AfxCanExitApp() { return AfxGetModuleState()->m_nLockCount == 0; }
