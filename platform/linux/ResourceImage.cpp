/*
 * Splits a resource image in memory into entries and finds them by type and name or by record
 * address. Read walks the records front to back with one ResourceReader, and a single record
 * refused by ReadRecord discards the whole image. Find and EntryAt return pointers into entries_,
 * so these last no longer than the ResourceImage.
 */
#include "platform/linux/ResourceImage.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/linux/ResourceReader.h"
#include "platform/win32/Resources.h"

namespace win32 {
namespace {

constexpr std::size_t kRecordAlignment = 4;
constexpr std::size_t kSizeFields = 8;  // DataSize, HeaderSize
// DataVersion, MemoryFlags, LanguageId, Version, Characteristics.
constexpr std::size_t kHeaderTail = 16;
constexpr WORD kUsEnglish = 0x0409;

// One record at the reader's position; nothing when it is damaged.
std::optional<ResourceEntry> ReadRecord(ResourceReader& image) {
  const std::size_t start = image.position();
  std::span<const BYTE> sizes = image.Bytes(kSizeFields);
  ResourceReader sizeFields(sizes);
  const DWORD dataSize = sizeFields.Dword();
  const DWORD headerSize = sizeFields.Dword();
  if (!image.ok() || headerSize % kRecordAlignment != 0 || headerSize < kSizeFields + kHeaderTail) {
    return std::nullopt;
  }
  // headerSize counts the two size fields as well, so the reader goes back to the start of the
  // record before taking the header as one block.
  image.Seek(start);
  std::span<const BYTE> headerBytes = image.Bytes(headerSize);
  std::span<const BYTE> data = image.Bytes(dataSize);
  image.AlignTo(kRecordAlignment);
  if (!image.ok()) return std::nullopt;

  ResourceReader header(headerBytes);
  header.Seek(kSizeFields);
  ResourceEntry entry;
  entry.type = header.NameOrOrdinal();
  entry.name = header.NameOrOrdinal();
  header.AlignTo(kRecordAlignment);
  // The names and their padding must end exactly where the fixed tail begins: two 4-byte ordinals
  // end at 8 + 8 = 16, which fits a 32-byte header. The earlier minimum of 24 keeps this
  // subtraction from wrapping.
  if (!header.ok() || header.position() != headerSize - kHeaderTail) return std::nullopt;
  header.Dword();  // DataVersion
  header.Word();   // MemoryFlags
  entry.language = header.Word();
  if (entry.type.IsNone() || entry.name.IsNone()) return std::nullopt;
  entry.header = headerBytes.data();
  entry.data = data;
  return entry;
}

bool IsImageMarker(const ResourceEntry& entry) {
  return entry.type.ordinal == 0 && entry.name.ordinal == 0 && entry.data.empty();
}

}  // namespace

std::optional<ResourceImage> ResourceImage::Read(std::span<const BYTE> bytes) {
  // Record positions are offsets from the first byte, so they fall on DWORD addresses only if that
  // byte does.
  if (reinterpret_cast<std::uintptr_t>(bytes.data()) % kRecordAlignment != 0) return std::nullopt;
  ResourceReader reader(bytes);
  auto marker = ReadRecord(reader);
  if (!marker || !IsImageMarker(*marker)) return std::nullopt;
  ResourceImage image;
  while (!reader.atEnd()) {
    auto entry = ReadRecord(reader);
    if (!entry) return std::nullopt;
    image.entries_.push_back(std::move(*entry));
  }
  return image;
}

const ResourceEntry* ResourceImage::Find(const ResourceName& type, const ResourceName& name,
                                         DWORD* error) const {
  const ResourceEntry* best = nullptr;
  bool typeFound = false;
  // The lower rank wins, and the strict comparison below keeps the earlier of two equals:
  // languages 0x0407, 0x0409 and 0 rank 2, 1 and 0, so the third is taken.
  auto rank = [](const ResourceEntry& entry) {
    return entry.language == 0 ? 0 : entry.language == kUsEnglish ? 1 : 2;
  };
  for (const ResourceEntry& entry : entries_) {
    if (!ResourceNamesMatch(entry.type, type)) continue;
    typeFound = true;
    if (!ResourceNamesMatch(entry.name, name)) continue;
    if (best == nullptr || rank(entry) < rank(*best)) best = &entry;
  }
  if (best == nullptr) {
    *error = typeFound ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND;
  }
  return best;
}

// Only addresses are compared, so a pointer that is not the start of a record gives null without
// being read through.
const ResourceEntry* ResourceImage::EntryAt(const void* header) const {
  auto found = std::find_if(entries_.begin(), entries_.end(), [header](const ResourceEntry& entry) {
    return entry.header == header;
  });
  return found != entries_.end() ? &*found : nullptr;
}

}  // namespace win32
