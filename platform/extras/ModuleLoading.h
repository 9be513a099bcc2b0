// What the module loader tells beyond the Windows API: why a load failed, in words, and whether
// a module's static initialisers are running.
#pragma once

#include <string>

namespace win32 {

// Why the last module operation of this thread failed, in words (the dynamic linker's own text
// when it refused a file), to be read right after the failure. On Linux, where the loader is
// ours and records each outcome, it is empty after a success; the real Windows loader leaves
// only the thread's last error, which a success need not clear, so there it words that.
std::string LastModuleErrorText();

// True when the object under construction belongs to a loadable module rather than to the
// program: on Linux, while this thread is inside the loader mapping a module (the module's
// static initialisers run); on Windows, when the object lies in a DLL's image. The class library
// uses it to tell a module's application object from the executable's.
bool IsModuleInitialiserObject(const void* object);

}  // namespace win32
