/*
 * Compiles a descriptor table into a shared layout and hangs it on the caller's format object,
 * which owns the registration until it is released or replaced.
 */
#include "client/programcall/PcFormat.h"

#include <new>

#include "client/programcall/PcRegisteredFormat.h"

namespace programcall {

Status RegisterFormat(PcFormatObject* format, const PcFormatDescriptor* table) {
  if (format == nullptr) return Status::Error("no format object");
  try {
    Status why;
    std::shared_ptr<const FormatLayout> layout = FormatLayout::Compile(table, &why);
    if (!layout) return why;
    // Reached only with a table that compiled, so a malformed one leaves an earlier registration
    // in place; releasing first keeps that one from leaking.
    PcReleaseFormat(format);
    format->registered = new PcRegisteredFormat(std::move(layout));
    return Status();
  } catch (const std::bad_alloc&) {
    return Status::Error("out of memory");
  }
}

}  // namespace programcall

int PcRegisterFormat(PcFormatObject* format, const PcFormatDescriptor* table) {
  return programcall::RegisterFormat(format, table).ok() ? 0 : 1;
}

void PcReleaseFormat(PcFormatObject* format) {
  if (format == nullptr) return;
  delete format->registered;
  format->registered = nullptr;
}
