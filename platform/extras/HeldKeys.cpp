#include "platform/extras/HeldKeys.h"

namespace win32 {

// Our window system takes the keyboard state from the key messages it delivers.
void NoteKeyMessage(UINT, WPARAM) {}

}  // namespace win32
