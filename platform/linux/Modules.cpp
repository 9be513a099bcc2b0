/*
 * Implements the Win32 module functions on top of the loader, the file search and the export
 * lookup. Each function validates its input, delegates, and finishes through Succeed or Fail. Fail
 * records a Win32 error code and, beside it, a readable reason that LastModuleErrorText returns.
 * The reason is kept per thread, so it has to be read on the thread whose call failed.
 */
#include "platform/extras/ModuleLoading.h"
#include "platform/win32/Modules.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "platform/win32/LastError.h"
#include "platform/linux/ModuleExportLookup.h"
#include "platform/linux/ModuleLoader.h"
#include "platform/linux/ModuleSearch.h"
#include "platform/extras/TextEdges.h"

namespace {

thread_local std::string lastModuleError;

// Clears only the text. The Win32 error code keeps its earlier value, so it says something about
// these calls only after a failure.
void Succeed() { lastModuleError.clear(); }

void Fail(DWORD code, std::string reason) {
  lastModuleError = std::move(reason);
  SetLastError(code);
}

const win32::ModuleImage* ImageOf(HMODULE module) {
  return win32::ModuleLoader::Instance().Find(module);
}

// The file of the loaded module whose file name is `name`, for a name without a path; empty
// when there is none.
std::filesystem::path LoadedModuleOfName(std::u16string_view name) {
  // A name with a separator asks for a particular file, so a loaded module that merely shares its
  // file name must not answer for it.
  if (name.find_first_of(u"/\\") != std::u16string_view::npos) return {};
  const win32::ModuleImage* image =
      win32::ModuleLoader::Instance().FindByFileName(win32::Utf16ToUtf8(name));
  return image != nullptr ? image->path() : std::filesystem::path();
}

}  // namespace

HMODULE LoadLibraryW(LPCWSTR fileName) {
  if (fileName == nullptr || *fileName == 0) {
    Fail(ERROR_INVALID_PARAMETER, "no module name given");
    return nullptr;
  }
  std::string error;
  // As on Windows, a bare name that a loaded module already has is that module, whatever
  // folder it came from.
  std::filesystem::path file = LoadedModuleOfName(fileName);
  if (file.empty()) file = win32::FindModuleFile(fileName, &error);
  if (file.empty()) {
    Fail(ERROR_MOD_NOT_FOUND, error);
    return nullptr;
  }
  DWORD code = ERROR_SUCCESS;
  // Runs even when the module is already loaded, because Load also counts: two successful calls
  // for one module need two FreeLibrary calls before it is detached.
  HMODULE module = win32::ModuleLoader::Instance().Load(file, &code, &error);
  if (module == nullptr) {
    Fail(code, error);
    return nullptr;
  }
  Succeed();
  return module;
}

// GetModuleHandleW(nullptr) does not enter the executable in the loader's table, so passing that
// handle here fails with ERROR_INVALID_HANDLE.
BOOL FreeLibrary(HMODULE module) {
  if (!win32::ModuleLoader::Instance().Release(module)) {
    Fail(ERROR_INVALID_HANDLE, "the handle is not a loaded module");
    return FALSE;
  }
  Succeed();
  return TRUE;
}

FARPROC GetProcAddress(HMODULE module, LPCSTR procName) {
  const win32::ModuleImage* image = ImageOf(module);
  if (image == nullptr) {
    Fail(ERROR_MOD_NOT_FOUND, "the handle is not a loaded module");
    return nullptr;
  }
  std::string error;
  void* address = win32::LookUpExport(*image, procName, &error);
  if (address == nullptr) {
    Fail(ERROR_PROC_NOT_FOUND, error);
    return nullptr;
  }
  Succeed();
  return reinterpret_cast<FARPROC>(address);
}

// Never loads a module and adds no load to its count, so the handle must not be paired with a
// FreeLibrary and lasts only as long as somebody else's load.
HMODULE GetModuleHandleW(LPCWSTR moduleName) {
  if (moduleName == nullptr) {
    Succeed();
    return win32::ModuleImage::Executable().handle();
  }
  std::u16string_view name(moduleName);
  auto& loader = win32::ModuleLoader::Instance();
  const win32::ModuleImage* image = nullptr;
  if (name.find_first_of(u"/\\") == std::u16string_view::npos) {
    image = loader.FindByFileName(win32::Utf16ToUtf8(name));
  } else {
    std::string ignored;
    auto file = win32::FindModuleFile(name, &ignored);
    // The search only yields a path; the module counts as found when its stored path equals that
    // one after normalising. The search's own reason is dropped, since the failure below reports
    // the module as not loaded.
    if (!file.empty()) image = loader.FindByPath(file);
  }
  if (image == nullptr) {
    Fail(ERROR_MOD_NOT_FOUND, win32::Utf16ToUtf8(name) + ": no such module is loaded");
    return nullptr;
  }
  Succeed();
  return image->handle();
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size) {
  const win32::ModuleImage* image =
      module == nullptr ? &win32::ModuleImage::Executable() : ImageOf(module);
  if (image == nullptr) {
    Fail(ERROR_MOD_NOT_FOUND, "the handle is not a loaded module");
    return 0;
  }
  std::u16string path = win32::Utf8ToUtf16(image->path().string());
  // Size 0 has to be turned away before the next step, where size - 1 would wrap to the largest
  // DWORD and let the copy run past the buffer.
  if (size == 0 || fileName == nullptr) {
    Fail(ERROR_INSUFFICIENT_BUFFER, "no room for the module's path");
    return 0;
  }
  // One place is kept for the terminator. With size 10, a path of 9 units fits and returns 9; a
  // path of 10 or more is cut to 9 units plus the terminator and returns 10, so a result equal to
  // size means truncation.
  DWORD copied = static_cast<DWORD>(std::min<std::size_t>(path.size(), size - 1));
  std::copy_n(path.data(), copied, fileName);
  fileName[copied] = 0;
  if (copied < path.size()) {
    Fail(ERROR_INSUFFICIENT_BUFFER, "the module's path was truncated");
    return size;
  }
  Succeed();
  return copied;
}

namespace win32 {

std::string LastModuleErrorText() { return lastModuleError; }

// The object's address plays no part: the answer is the same for any object while this thread is
// inside ModuleImage::Open. DllMain is called after that scope has closed, so objects made there
// do not count as initialisers unless an outer mapping is still under way.
bool IsModuleInitialiserObject(const void*) { return ModuleLoader::IsMapping(); }

}  // namespace win32
