/*
 * Keeps one failure record per thread, which NoteFailure overwrites and callers copy out or clear.
 */
#include "client/programcall/PcLastFailure.h"

#include <new>

namespace {

PcFailure& ThreadFailure() {
  thread_local PcFailure failure;
  return failure;
}

}  // namespace

PcFailure PcGetLastFailure() { return ThreadFailure(); }

void PcClearLastFailure() {
  PcFailure& failure = ThreadFailure();
  failure.kind = PC_FAILURE_NONE;
  failure.text.clear();
}

namespace programcall {

void NoteFailure(PcFailureKind kind, std::string_view reason) {
  PcFailure& failure = ThreadFailure();
  failure.kind = kind;
  try {
    failure.text = win32::Utf8ToUtf16(reason);
  } catch (const std::bad_alloc&) {
    // Drops the previous failure's text, which would otherwise stand beside the new kind.
    failure.text.clear();
  }
}

}  // namespace programcall
