/*
 * Runs the output queue pick dialog for a caller's parameter block and turns its result into a
 * code: 0 when the user confirmed, 1 when the dialog ended otherwise, -1 on failure. The block is
 * checked first, then the system is connected, the dialog template found, the request cleared and
 * the dialog run. Each step relies on those before it, and a failure at any of them skips the
 * rest.
 */
#include "client/pcdialogs/PcObjectPick.h"

#include <new>
#include <string>

#include "client/pcdialogs/PcOutputQueuePickDialog.h"
#include "client/programcall/PcProgramCall.h"
#include "platform/afx/CWnd.h"
#include "platform/afx/ModuleState.h"
#include "platform/win32/Resources.h"

namespace {

constexpr UINT kOutputQueueTemplate = 10300;

// Making the record can itself run out of memory. That exception is caught here and
// PcNoErrorRecord() is stored instead, so the caller still gets -1.
int Refuse(PcErrorRecord** error, const WCHAR* text) {
  PcErrorRecord* record = nullptr;
  try {
    record = PcErrorRecord::WithText(win32::WideString(text));
  } catch (const std::bad_alloc&) {
    record = nullptr;
  }
  *error = record != nullptr ? record : PcNoErrorRecord();
  return -1;
}

// What is wrong with the block, or null when the helpers take it.
const WCHAR* BlockProblem(const PcObjectBrowseBlock* block) {
  // Must come first, as the later checks read through the block.
  if (block == nullptr) return _T("The object browse has no parameter block.");
  if (block->objectKind != PC_BROWSE_OUTPUT_QUEUES) {
    return _T("The object browse asks for a kind of object the pick dialog does not list.");
  }
  if (block->request == nullptr) return _T("The object browse has no request to fill.");
  if (block->programCall == nullptr) return _T("The object browse names no system.");
  return nullptr;
}

LPCDLGTEMPLATEW TemplateIn(HINSTANCE library) {
  // FindResourceW takes a null module to mean the program's own executable, so null is turned away
  // rather than searching there.
  if (library == nullptr) return nullptr;
  HRSRC resource = ::FindResourceW(library, MAKEINTRESOURCEW(kOutputQueueTemplate), RT_DIALOG);
  if (resource == nullptr) return nullptr;
  HGLOBAL data = ::LoadResource(library, resource);
  // The locked pointer needs no release; it stays valid as long as the module is loaded.
  return data == nullptr ? nullptr : static_cast<LPCDLGTEMPLATEW>(::LockResource(data));
}

// The current resource module goes first and the caller's own module is the fallback.
LPCDLGTEMPLATEW PickTemplate(HINSTANCE caller) {
  if (LPCDLGTEMPLATEW found = TemplateIn(AfxGetResourceHandle())) return found;
  return TemplateIn(caller);
}

}  // namespace

int PcObjectPickDialog(HWND owner, HINSTANCE caller, PcObjectBrowseBlock* block, LPCWSTR helpFile,
                       PcErrorRecord** error) {
  // With nowhere to store a reason, the call ends before anything else is done.
  if (error == nullptr) return -1;
  if (const WCHAR* problem = BlockProblem(block)) return Refuse(error, problem);
  // Returns directly, because connect was given the error pointer itself and Refuse would
  // overwrite what it stored.
  if (block->programCall->connect(error) != 0) return -1;
  LPCDLGTEMPLATEW dialogTemplate = PickTemplate(caller);
  if (dialogTemplate == nullptr) {
    return Refuse(error, _T("The list of output queues cannot be shown: its dialog is missing."));
  }
  // Cleared only after the checks, the connection and the template lookup, so those failures leave
  // the request as it was. A cancelled dialog does not bring the earlier contents back.
  PcClearObjectBrowseRequest(block->request);
  PcOutputQueuePickDialog dialog(CString(block->programCall->system().c_str()), block->request,
                                 CString(helpFile != nullptr ? helpFile : _T("")),
                                 CWnd::FromHandle(owner));
  const INT_PTR result = dialog.RunWith(dialogTemplate);
  // A result of -1 means the dialog could not be run, which is kept apart from a user closing it
  // without a choice.
  if (result == -1) return Refuse(error, _T("The list of output queues cannot be shown."));
  return result == IDOK ? 0 : 1;
}
