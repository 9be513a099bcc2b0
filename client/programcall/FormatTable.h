// Building format descriptor tables as constant data, and reading them back at compile time.
// A program writes each format as a constexpr array of field entries made by the builders
// below, wraps it with Format(), and pins what its readers rely on with static_assert through
// the queries at the end. Links are given as the linked field's 0-based index (kNoLink for
// none); the builders store them 1-based, as the field entry holds them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "client/programcall/PcFormat.h"

namespace programcall::table {

inline constexpr int kNoLink = -1;
// The release gate of a field every host release has.
inline constexpr std::uint32_t kUngated = 0;

// Any field entry; kind and direction are taken as raw words, so a table can say anything
// (registration is what checks it).
constexpr PcFieldEntry Field(std::uint32_t kind, std::uint16_t length, int link,
                             std::uint32_t direction, std::uint32_t gate = kUngated,
                             const PcFormatDescriptor* sub = nullptr, std::uint32_t options = 0) {
  const auto stored = static_cast<std::uint16_t>(link < 0 ? 0 : link + 1);
  return PcFieldEntry{kind, PcLengthAndLink(length, stored), 0, direction, sub, 0, options, gate};
}

constexpr PcFieldEntry Binary(PcDirection direction = PC_DIR_UNSPECIFIED,
                              std::uint32_t gate = kUngated) {
  return Field(PC_KIND_BINARY, 4, kNoLink, direction, gate);
}

constexpr PcFieldEntry Text(std::uint16_t length, PcDirection direction = PC_DIR_UNSPECIFIED,
                            std::uint32_t gate = kUngated, std::uint32_t options = 0) {
  return Field(PC_KIND_TEXT, length, kNoLink, direction, gate, nullptr, options);
}

// A text field whose used length in bytes is held by the linked binary field.
constexpr PcFieldEntry LinkedText(std::uint16_t length, int usedLength,
                                  PcDirection direction = PC_DIR_UNSPECIFIED,
                                  std::uint32_t gate = kUngated) {
  return Field(PC_KIND_TEXT, length, usedLength, direction, gate);
}

constexpr PcFieldEntry Bytes(std::uint16_t length, PcDirection direction = PC_DIR_UNSPECIFIED,
                             std::uint32_t gate = kUngated) {
  return Field(PC_KIND_BYTES, length, kNoLink, direction, gate);
}

// The caller's data by reference; the linked field holds its length.
constexpr PcFieldEntry Pointer(int length, PcDirection direction = PC_DIR_UNSPECIFIED,
                               std::uint32_t gate = kUngated) {
  return Field(PC_KIND_POINTER, 0, length, direction, gate);
}

// Text at the read position; the linked field holds its length in bytes.
constexpr PcFieldEntry VaryingText(int length, PcDirection direction = PC_DIR_UNSPECIFIED,
                                   std::uint32_t gate = kUngated) {
  return Field(PC_KIND_VARYING_TEXT, 0, length, direction, gate);
}

// Moves the read position to the entry start plus the linked field's value.
constexpr PcFieldEntry Displacement(int offset, PcDirection direction = PC_DIR_UNSPECIFIED,
                                    std::uint32_t gate = kUngated) {
  return Field(PC_KIND_DISPLACEMENT, 0, offset, direction, gate);
}

// The last field of a list entry format: the next entry starts the linked entry length on.
constexpr PcFieldEntry NextEntry(int entryLength) {
  return Field(PC_KIND_DISPLACEMENT, 0, entryLength, PC_DIR_OUTPUT, kUngated, nullptr,
               PC_OPTION_NEXT_ENTRY);
}

// A nested record of the sub-format.
constexpr PcFieldEntry Record(const PcFormatDescriptor* sub,
                              PcDirection direction = PC_DIR_UNSPECIFIED,
                              std::uint32_t gate = kUngated) {
  return Field(PC_KIND_RECORD, 0, kNoLink, direction, gate, sub);
}

// An array of sub-format records whose element count is the linked field's value; without a
// link (and without a sub-format) the array given at run time sets both, as for a receiver.
constexpr PcFieldEntry RecordArray(const PcFormatDescriptor* sub, int count,
                                   PcDirection direction = PC_DIR_UNSPECIFIED,
                                   std::uint32_t gate = kUngated) {
  return Field(PC_KIND_RECORD_ARRAY, 0, count, direction, gate, sub);
}

// The descriptor of a table; maxEntryLength only for list entry formats.
template <std::size_t N>
constexpr PcFormatDescriptor Format(const PcFieldEntry (&fields)[N],
                                    std::uint32_t maxEntryLength = 0) {
  return PcFormatDescriptor{static_cast<std::uint32_t>(N), fields, maxEntryLength};
}

// --- Compile-time queries; a field past the end of the table has kind 0 and no link. ---

constexpr PcFieldEntry FieldOf(const PcFormatDescriptor& table, std::size_t index) {
  if (index >= table.fieldCount) return PcFieldEntry{};
  return table.fields[index];
}

constexpr bool IsBinary(const PcFormatDescriptor& table, std::size_t index) {
  return FieldOf(table, index).kind == PC_KIND_BINARY;
}

constexpr bool IsText(const PcFormatDescriptor& table, std::size_t index, std::uint16_t length) {
  const PcFieldEntry field = FieldOf(table, index);
  return field.kind == PC_KIND_TEXT && PcFieldLength(field) == length;
}

constexpr bool IsBytes(const PcFormatDescriptor& table, std::size_t index, std::uint16_t length) {
  const PcFieldEntry field = FieldOf(table, index);
  return field.kind == PC_KIND_BYTES && PcFieldLength(field) == length;
}

constexpr bool IsKind(const PcFormatDescriptor& table, std::size_t index, PcFieldKind kind) {
  return FieldOf(table, index).kind == kind;
}

// The 0-based index of the field's link, kNoLink when it has none.
constexpr int LinkOf(const PcFormatDescriptor& table, std::size_t index) {
  return index < table.fieldCount ? PcFieldLinkIndex(table.fields[index]) : kNoLink;
}

constexpr std::uint32_t GateOf(const PcFormatDescriptor& table, std::size_t index) {
  return FieldOf(table, index).releaseGate;
}

constexpr const PcFormatDescriptor* SubFormatOf(const PcFormatDescriptor& table,
                                                std::size_t index) {
  return FieldOf(table, index).subFormat;
}

// True for the displacement that leads to the next entry, linked to the entry length.
constexpr bool IsNextEntry(const PcFormatDescriptor& table, std::size_t index,
                           std::size_t entryLength) {
  const PcFieldEntry field = FieldOf(table, index);
  return field.kind == PC_KIND_DISPLACEMENT && (field.options & PC_OPTION_NEXT_ENTRY) != 0 &&
         LinkOf(table, index) == static_cast<int>(entryLength) && index + 1 == table.fieldCount;
}

}  // namespace programcall::table
