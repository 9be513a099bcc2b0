/*
 * Ties a constant format table to a registered format for the object's lifetime, and checks the
 * registration before each creation so that a refused table yields an error record.
 */
#include "client/programcall/StaticFormat.h"

#include "client/programcall/ErrorSlot.h"
#include "platform/extras/TextEdges.h"

namespace programcall {

// object_ is declared before registration_, so it is already constructed when RegisterFormat
// receives its address; swapping the members would break that.
StaticFormat::StaticFormat(LPCWSTR name, const PcFormatDescriptor& table)
    : name_(name), table_(table), registration_(RegisterFormat(&object_, &table)) {}

StaticFormat::~StaticFormat() { PcReleaseFormat(&object_); }

PcParameterRecord* StaticFormat::CreateRecord(PcErrorRecord** error) const {
  if (!registered()) {
    StoreRefusal(error);
    return nullptr;
  }
  return PcCreateRecord(object_);
}

PcRecordArray* StaticFormat::CreateRecordArray(DWORD count, PcErrorRecord** error) const {
  if (!registered()) {
    StoreRefusal(error);
    return nullptr;
  }
  return PcCreateRecordArray(object_, count);
}

void StaticFormat::StoreRefusal(PcErrorRecord** error) const {
  Fail(error, PC_FAILURE_REQUEST,
       "The format " + win32::Utf16ToUtf8(win32::WideView(name_)) +
           " was refused when it was registered: " + registration_.reason() + ".");
}

}  // namespace programcall
