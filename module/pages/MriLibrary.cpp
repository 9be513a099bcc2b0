/*
 * Loads the second resource library in two ways and lets the module's resource handle be switched
 * to it. The dialog path keeps its handle in a static and does not free it, while the string path
 * loads the library, reads one string and frees it again. ResourceSourceScope puts back the handle
 * it found when made, so nested scopes unwind in order.
 */
#include "module/pages/MriLibrary.h"

#include "client/core/CoreResourceDirectory.h"
#include "client/programcall/PcMessageLibrary.h"
#include "platform/afx/AfxMessageBox.h"
#include "platform/afx/ModuleState.h"
#include "platform/win32/Modules.h"

namespace {

constexpr const WCHAR* kMriFileName = _T("HKRUNMRI.DLL");
constexpr DWORD kDirectoryChars = 256;

// The library's path; only the file name when the directory query fails, which then fails to
// load as a missing library does.
CString MriPathFromResourceDirectory() {
  WCHAR directory[kDirectoryChars] = {};
  DWORD length = 0;
  // A failed query gives an empty path; the caller then skips the load and shows its message box.
  if (CoreGetResourceDirectory(0, directory, kDirectoryChars, &length, 0) != 0) return CString();
  return CString(directory) + kMriFileName;
}

// Frees a library on every exit of a look-up.
class LoadedLibrary {
 public:
  explicit LoadedLibrary(HINSTANCE library) : library_(library) {}
  ~LoadedLibrary() {
    if (library_ != nullptr) FreeLibrary(library_);
  }
  LoadedLibrary(const LoadedLibrary&) = delete;
  LoadedLibrary& operator=(const LoadedLibrary&) = delete;
  HINSTANCE get() const { return library_; }

 private:
  HINSTANCE library_;
};

}  // namespace

HINSTANCE MriLibraryForDialog() {
  static HINSTANCE library = nullptr;
  // A failed load is not remembered, so the next call tries again and can show the box again.
  if (library == nullptr) {
    const CString path = MriPathFromResourceDirectory();
    if (!path.IsEmpty()) library = LoadLibraryW(path);
  }
  if (library == nullptr) AfxMessageBox(_T("UNABLE TO LOAD MRI DLL: HKRUNMRI.DLL"), MB_OK);
  return library;
}

CString LoadMriString(UINT id) {
  LoadedLibrary library(programcall::LoadMessageLibrary(kMriFileName));
  CString text;
  if (library.get() == nullptr) return text;
  // Declared after library, so it is destroyed first: the resource handle is back before the
  // library is freed.
  ResourceSourceScope source(library.get());
  text.LoadString(id);
  return text;
}

ResourceSourceScope::ResourceSourceScope(HINSTANCE library) : previous_(AfxGetResourceHandle()) {
  Switch(library);
}

void ResourceSourceScope::Switch(HINSTANCE library) {
  if (library != nullptr) AfxSetResourceHandle(library);
}

ResourceSourceScope::~ResourceSourceScope() { AfxSetResourceHandle(previous_); }
