// Format descriptors: the constant tables that describe a host parameter list or a host record
// layout, field by field. A program registers each table once (at load) through a static format
// object and releases it at unload; parameter records and record arrays are then created over
// the format object and their fields addressed by 0-based index.
#pragma once

#include <cstdint>

#include "client/programcall/Status.h"

// Field kinds of a field entry.
enum PcFieldKind : std::uint32_t {
  PC_KIND_BYTES = 1,          // fixed-length raw bytes, copied unchanged
  PC_KIND_BINARY = 6,         // 4-byte signed integer, big-endian on the host
  PC_KIND_TEXT = 7,           // fixed-length host text, blank-padded; a link names the used length
  PC_KIND_TIMESTAMP = 8,      // opaque list-information fields nobody reads
  PC_KIND_STATUS = 9,
  PC_KIND_VARYING_TEXT = 19,  // text at the read position; its length in bytes is the linked field
  PC_KIND_RECORD = 20,        // nested record of the sub-format
  PC_KIND_RECORD_ARRAY = 28,  // array of sub-format records; a link names the element count
  PC_KIND_DISPLACEMENT = 33,  // read position = entry start + linked field's value
  PC_KIND_POINTER = 34,       // caller's data by reference; its length is the linked field
};

// Direction word of a field entry.
enum PcDirection : std::uint32_t {
  PC_DIR_UNSPECIFIED = 0,
  PC_DIR_INPUT = 1,
  PC_DIR_OUTPUT = 2,
  PC_DIR_INPUT_OUTPUT = 3,
};

// Option bits of a field entry.
enum PcFieldOption : std::uint32_t {
  PC_OPTION_OPTIONAL_VALUE = 8,  // the host may leave the field blank when the feature is unset
  PC_OPTION_NEXT_ENTRY = 16,     // on the displacement that leads to the next list entry
};

struct PcFormatDescriptor;

// One field entry: eight words.
struct PcFieldEntry {
  std::uint32_t kind;           // PcFieldKind
  std::uint32_t lengthAndLink;  // low 16 bits: length of a text/bytes field; high 16: 1-based link
  std::uint32_t reserved1;      // 0
  std::uint32_t direction;      // PcDirection
  const PcFormatDescriptor* subFormat;  // nested record or array element format, or null
  std::uint32_t reserved2;      // 0
  std::uint32_t options;        // PcFieldOption bits
  std::uint32_t releaseGate;    // host release from which the field exists (50100), 0 = always
};

// A format: its field entries and, for list entries, the maximum entry length (low 16 bits).
struct PcFormatDescriptor {
  std::uint32_t fieldCount;
  const PcFieldEntry* fields;
  std::uint32_t maxEntryLength;
};

constexpr std::uint32_t PcLengthAndLink(std::uint16_t length, std::uint16_t link) {
  return static_cast<std::uint32_t>(length) | (static_cast<std::uint32_t>(link) << 16);
}
constexpr std::uint16_t PcFieldLength(const PcFieldEntry& field) {
  return static_cast<std::uint16_t>(field.lengthAndLink & 0xFFFFu);
}
// The linked field's 0-based index, or -1 when the field has no link.
constexpr int PcFieldLinkIndex(const PcFieldEntry& field) {
  return static_cast<int>(field.lengthAndLink >> 16) - 1;
}

class PcRegisteredFormat;

// The static format object a program keeps per format. It is empty until registered; records
// and arrays are created over it.
struct PcFormatObject {
  PcRegisteredFormat* registered = nullptr;
};

// Registers the table with the component; the table must outlive the registration. Returns 0
// on success, non-zero when the table is malformed (bad kind, link out of range, missing
// sub-format), in which case the object stays empty.
int PcRegisterFormat(PcFormatObject* format, const PcFormatDescriptor* table);

namespace programcall {
// PcRegisterFormat, answering why a malformed table was refused.
Status RegisterFormat(PcFormatObject* format, const PcFormatDescriptor* table);
}  // namespace programcall

// Releases a registered format; records made over it must be gone. An empty object is ignored.
void PcReleaseFormat(PcFormatObject* format);
