// A .res image as the resource compiler writes it: a series of records, each a RESOURCEHEADER
// (data size, header size, type, name, DWORD padding, data version, memory flags, language,
// version, characteristics) followed by the resource's data and padding to a DWORD boundary.
// The first record is the empty one that marks the file as a 32-bit resource image (type 0,
// name 0, no data); it is not a resource.
//
// The image is read whole and checked before anything is looked up in it: a record that is
// truncated, runs past the end, is not DWORD-aligned or holds a name running past its header
// makes the whole image unreadable, so a damaged library can only fail its look-ups, never
// hand out bytes beyond its image. The entries point into the bytes given, which must outlive
// them.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/linux/ResourceName.h"
#include "platform/win32/WinTypes.h"

namespace win32 {

struct ResourceEntry {
  ResourceName type;
  ResourceName name;
  WORD language = 0;
  const BYTE* header = nullptr;  // the start of the record: what an HRSRC points to
  std::span<const BYTE> data;
};

class ResourceImage {
 public:
  // Reads every record of the image. Nothing when the bytes do not start on a DWORD boundary or
  // are not a whole, well-formed image.
  static std::optional<ResourceImage> Read(std::span<const BYTE> image);

  const std::vector<ResourceEntry>& entries() const { return entries_; }

  // The resource of that type and name. Of several languages the neutral one is taken, then US
  // English (the language this platform runs in), then the first in the image. Null with
  // *error = ERROR_RESOURCE_TYPE_NOT_FOUND when the image holds nothing of the type,
  // ERROR_RESOURCE_NAME_NOT_FOUND when it holds the type but not the name.
  const ResourceEntry* Find(const ResourceName& type, const ResourceName& name, DWORD* error) const;

  // The entry whose record starts at `header`, or null: how an HRSRC is checked.
  const ResourceEntry* EntryAt(const void* header) const;

 private:
  std::vector<ResourceEntry> entries_;
};

}  // namespace win32
