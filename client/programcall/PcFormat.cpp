#include "client/programcall/PcFormat.h"

#include <new>

#include "client/programcall/PcRegisteredFormat.h"

int PcRegisterFormat(PcFormatObject* format, const PcFormatDescriptor* table) {
  if (format == nullptr) return 1;
  try {
    programcall::Status why;
    std::shared_ptr<const programcall::FormatLayout> layout =
        programcall::FormatLayout::Compile(table, &why);
    if (!layout) return 1;
    PcReleaseFormat(format);
    format->registered = new PcRegisteredFormat(std::move(layout));
    return 0;
  } catch (const std::bad_alloc&) {
    return 1;
  }
}

void PcReleaseFormat(PcFormatObject* format) {
  if (format == nullptr) return;
  delete format->registered;
  format->registered = nullptr;
}
