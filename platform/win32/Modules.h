// Loading of modules (shared libraries) by file name, as the Windows loader does it: a module is
// mapped once however often it is loaded, its entry point DllMain hears the process attach at
// the first load and the detach at the last release, and its exports are bound by number or by
// name through its export table (platform/extras/ModuleExports.h). HMODULE and HINSTANCE of a
// module are the same handle.
//
// A file name with a path separator is used as given ("c:\..." paths through the mapping of
// Windows drives); a bare file name that a loaded module has (ignoring case) is that module,
// wherever it was loaded from, and any other is searched in the folder of the running executable
// and then in the folders of $SENDREL_LIBRARY_PATH (separated by ':').
//
// Loading and release are serialised by one process-wide lock, which a module's start-up code
// may re-enter (a DllMain that loads further modules). Failures set the thread's last error and
// a readable reason (platform/extras/ModuleLoading.h).
#pragma once

#include "platform/win32/WinTypes.h"

// An exported function of a module, as GetProcAddress hands it out; cast it to its real type.
// (A function of no arguments returning nothing is the type the compiler lets be cast to any
// other function type without a warning.)
using FARPROC = void (*)();

// The reasons a module's DllMain is called with.
#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

#define ERROR_DLL_INIT_FAILED 1114L

// An export number in the form GetProcAddress takes it.
#ifndef MAKEINTRESOURCEA
#define MAKEINTRESOURCEA(id) (reinterpret_cast<LPCSTR>(static_cast<UINT_PTR>(static_cast<WORD>(id))))
#endif

// The entry point a module may export as extern "C" BOOL DllMain(HINSTANCE, DWORD, LPVOID).
using DllMainFunction = BOOL (*)(HINSTANCE instance, DWORD reason, LPVOID reserved);

// Loads the module, or takes one more reference on it when it is loaded already. Returns its
// handle, or null with last error ERROR_MOD_NOT_FOUND (no such file, or the file cannot be
// mapped), ERROR_DLL_INIT_FAILED (its DllMain refused the attach; the module is unloaded again)
// or ERROR_INVALID_PARAMETER (null or empty name).
HMODULE LoadLibraryW(LPCWSTR fileName);

// Drops one reference; the last one calls DllMain with DLL_PROCESS_DETACH and unmaps the module,
// which runs its static destructors. FALSE with ERROR_INVALID_HANDLE for a handle that is not a
// loaded module (null included).
BOOL FreeLibrary(HMODULE module);

// The address of an export, named either by text or by number (MAKEINTRESOURCE form, see
// IS_INTRESOURCE). Numbers, and names of modules with an export table, go through that table;
// a name in a module without a table is looked up among the module's own symbols. Null with
// ERROR_PROC_NOT_FOUND when there is no such export, ERROR_MOD_NOT_FOUND for an unknown module.
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);

// The handle of a loaded module, found by its file name (compared without regard to ASCII case)
// or by its path; no reference is taken. Null names the executable. Null with
// ERROR_MOD_NOT_FOUND when no such module is loaded.
HMODULE GetModuleHandleW(LPCWSTR moduleName);

// Copies the full path of a loaded module (of the executable for null) into `fileName`, at most
// size - 1 characters and a terminator. Returns the characters copied; a path that does not fit
// is truncated, and then size is returned with ERROR_INSUFFICIENT_BUFFER. 0 with
// ERROR_MOD_NOT_FOUND for an unknown module.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);
