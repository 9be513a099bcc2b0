/*
 * Fail notes the failure for the thread before StoreError fills the caller's slot, so a null slot
 * still leaves a noted failure.
 */
#include "client/programcall/ErrorSlot.h"

#include <new>

#include "platform/extras/TextEdges.h"

namespace programcall {

void StoreError(PcErrorRecord** error, std::string_view reason) {
  if (error == nullptr) return;
  try {
    win32::WideString text = win32::Utf8ToUtf16(reason);
    if (PcIsValidErrorRecord(*error)) {
      (*error)->addText(text.c_str());
      return;
    }
    *error = PcErrorRecord::WithText(std::move(text));
  } catch (const std::bad_alloc&) {
    // A record already there is kept, since putting the marker in its place would lose its earlier
    // text.
    if (!PcIsValidErrorRecord(*error)) *error = PcNoErrorRecord();
  }
}

int Fail(PcErrorRecord** error, PcFailureKind kind, std::string_view reason) {
  NoteFailure(kind, reason);
  StoreError(error, reason);
  return -1;
}

int Fail(PcErrorRecord** error, std::string_view reason) {
  return Fail(error, PC_FAILURE_REQUEST, reason);
}

}  // namespace programcall
