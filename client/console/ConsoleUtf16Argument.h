// A text handed to a host program as UTF-16 big-endian by reference, beside its length in bytes
// and its CCSID (1200), so the host sees every character as typed instead of what the system's
// CCSID can hold. The object owns the bytes the record points to and must outlive the call.
#pragma once

#include <cstdint>
#include <vector>

#include "client/programcall/PcErrorRecord.h"
#include "client/programcall/PcParameterRecord.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"

class ConsoleUtf16Argument {
 public:
  explicit ConsoleUtf16Argument(win32::WideStringView text);
  ConsoleUtf16Argument(const ConsoleUtf16Argument&) = delete;
  ConsoleUtf16Argument& operator=(const ConsoleUtf16Argument&) = delete;

  // The three fields of the record: the pointer, its length (binary) and its CCSID (binary).
  struct Fields {
    WORD text;
    WORD length;
    WORD ccsid;
  };

  // Sets the fields; false with *error set when the record refuses one.
  bool Bind(PcParameterRecord& record, const Fields& fields, PcErrorRecord** error) const;

 private:
  std::vector<std::uint8_t> bytes_;
  const std::uint8_t* address_ = nullptr;  // the pointer variable the record reads
};
