// The compiled form of a format descriptor: every field entry checked once at registration and
// kept as a field layout the encoder and the decoder walk, with the sub-formats compiled along.
// A layout is immutable and shared: records and arrays made over a format hold it, so it
// outlives them even when the format is released first.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/programcall/PcFormat.h"
#include "client/programcall/Status.h"

namespace programcall {

class FormatLayout;

// A release above every host release: with it, every field of a format is present.
constexpr std::uint32_t kEveryRelease = 0xFFFFFFFFu;

// One field of a compiled format.
struct FieldLayout {
  PcFieldKind kind = PC_KIND_BINARY;
  std::uint16_t length = 0;  // text, bytes and kinds 8/9: the fixed length in bytes
  int link = -1;             // 0-based index of the linked field, -1 for none
  PcDirection direction = PC_DIR_UNSPECIFIED;
  std::uint32_t releaseGate = 0;  // 0: every release
  bool nextEntry = false;         // the displacement that leads to the next list entry
  const PcFormatDescriptor* subTable = nullptr;
  std::shared_ptr<const FormatLayout> sub;  // compiled sub-format, or null (given at run time)

  // True when the field exists on a host of this release (a number such as 50100).
  bool PresentAt(std::uint32_t release) const { return releaseGate == 0 || releaseGate <= release; }
};

class FormatLayout {
 public:
  // Compiles a table and its sub-formats. On a malformed table returns null and says why.
  static std::shared_ptr<const FormatLayout> Compile(const PcFormatDescriptor* table,
                                                     Status* why);

  const PcFormatDescriptor* table() const { return table_; }
  std::uint16_t fieldCount() const { return static_cast<std::uint16_t>(fields_.size()); }
  const FieldLayout& field(std::size_t index) const { return fields_[index]; }

  // The maximum entry length of a list entry format, 0 for other formats.
  std::uint32_t maxEntryLength() const { return maxEntryLength_; }

  // True for a list entry format: one whose entries are chained by an entry length.

  // The field holding the entry length of a list entry format, -1 for other formats.
  int entryLengthField() const { return entryLengthField_; }

  // The bytes of the fixed-size fields present at the release, nested records included;
  // displaced, varying and repeated parts count nothing.
  std::uint32_t FixedSize(std::uint32_t release) const;

 private:
  FormatLayout() = default;
  static std::shared_ptr<const FormatLayout> CompileNested(const PcFormatDescriptor* table,
                                                           int depth, Status* why);
  Status CompileFields(int depth);

  const PcFormatDescriptor* table_ = nullptr;
  std::vector<FieldLayout> fields_;
  std::uint32_t maxEntryLength_ = 0;
  int entryLengthField_ = -1;
};

}  // namespace programcall
