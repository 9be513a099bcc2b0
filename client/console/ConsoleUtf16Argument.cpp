/*
 * Lays a text out as bytes once, in the constructor, and lets Bind enter them in a parameter
 * record. Because bytes_ does not change afterwards, address_ stays valid.
 */
#include "client/console/ConsoleUtf16Argument.h"

namespace {

constexpr LONG kUtf16Ccsid = 1200;

}  // namespace

ConsoleUtf16Argument::ConsoleUtf16Argument(win32::WideStringView text) {
  bytes_.reserve(text.size() * 2);
  for (WCHAR unit : text) {
    // High byte first whatever the PC's own order: 'A' (0x0041) is stored as 00 41.
    bytes_.push_back(static_cast<std::uint8_t>(unit >> 8));
    bytes_.push_back(static_cast<std::uint8_t>(unit & 0xFF));
  }
  address_ = bytes_.data();
}

bool ConsoleUtf16Argument::Bind(PcParameterRecord& record, const Fields& fields,
                                PcErrorRecord** error) const {
  // Bytes, not characters: "AB" gives 4.
  LONG length = static_cast<LONG>(bytes_.size());
  LONG ccsid = kUtf16Ccsid;
  return record.setData(fields.length, &length, sizeof(length), PC_KIND_BINARY, error) == 0 &&
         record.setData(fields.ccsid, &ccsid, sizeof(ccsid), PC_KIND_BINARY, error) == 0 &&
         record.setData(fields.text, &address_, sizeof(address_), PC_KIND_POINTER, error) == 0;
}
