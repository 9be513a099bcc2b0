/*
 * Builds one share entry: fixed fields, then the path, then the file extensions, then zero bytes
 * up to a multiple of 4. Entry drives the order, and FixedLength supplies the displacements
 * written into the fields, so it must agree with what the two append methods really write. File
 * and print shares use the same layout; fields that do not apply to a kind are filled with zeros
 * or blanks, which keeps all positions the same. The entry length is stored last, over a
 * placeholder.
 */
#include "simhost/layouts/ShareEntryWriter.h"

#include <algorithm>

#include "simhost/layouts/BigEndian.h"
#include "simhost/layouts/HostFieldSizes.h"
#include "simhost/layouts/HostTextCodec.h"

namespace simhost {
namespace {

// Printer file 20, CCSID 4, extension displacement 4, extension count 4, conversion setting 1.
constexpr std::size_t kExtendedFieldsLength = 33;
constexpr std::size_t kPublishedLength = 1;

// 61 gives 64 / 4 * 4 = 64, and 64 stays 64 because the division drops the remainder of 67 / 4.
std::size_t RoundedUp(std::size_t length) { return (length + 3) / 4 * 4; }

}  // namespace

ShareEntryWriter::ShareEntryWriter(bool extended, HostRelease release, HostTextCodec& codec)
    : extended_(extended), release_(release), codec_(codec) {}

// The extended format adds 33 bytes, or 34 from 050100 on. A field added to an append method must
// be added here too, or the path and extension displacements point to the wrong place.
std::size_t ShareEntryWriter::FixedLength() const {
  if (!extended_) return kBasicFixedLength;
  std::size_t length = kBasicFixedLength + kExtendedFieldsLength;
  if (release_ >= kRelease050100) length += kPublishedLength;
  return length;
}

std::vector<std::uint8_t> ShareEntryWriter::Entry(const ShareRecord& share) {
  bool fileShare = share.type == DeviceType::File;
  // Encoded before anything is written, because the fixed fields already hold its length in host
  // bytes, which can differ from its UTF-8 length. A print share has an empty path.
  std::vector<std::uint8_t> path = fileShare ? codec_.Encode(share.path) : std::vector<std::uint8_t>{};
  std::vector<std::uint8_t> entry;
  // The 4 covers the final rounding. Extensions are not counted, so the vector may still grow for
  // them.
  entry.reserve(FixedLength() + path.size() + 4);
  AppendBasicFields(share, path.size(), entry);
  // The extensions start right after the path, without alignment: a 21-byte path puts them at
  // FixedLength() + 21.
  if (extended_) AppendExtendedFields(share, FixedLength() + path.size(), entry);
  entry.insert(entry.end(), path.begin(), path.end());
  if (extended_ && fileShare) {
    for (const std::string& extension : share.extensions) {
      // Kept as an index, since the appends that follow may reallocate the entry and invalidate a
      // pointer.
      std::size_t lengthAt = entry.size();
      AppendInt32(entry, 0);
      codec_.AppendField(extension, kExtensionLength, entry);
      // Counts the bytes before padding: "txt" in CCSID 37 stores 3, though its field takes
      // kExtensionLength bytes. The limit applies when AppendField cuts a long extension.
      std::size_t used = std::min(codec_.Encode(extension).size(), kExtensionLength);
      StoreInt32(entry, lengthAt, static_cast<std::int32_t>(used));
    }
  }
  entry.resize(RoundedUp(entry.size()), 0);
  // Stored after the rounding, so the length includes the padding and leads to the end of the
  // entry.
  StoreInt32(entry, 0, static_cast<std::int32_t>(entry.size()));
  return entry;
}

void ShareEntryWriter::AppendBasicFields(const ShareRecord& share, std::size_t pathBytes,
                                         std::vector<std::uint8_t>& entry) {
  bool fileShare = share.type == DeviceType::File;
  AppendInt32(entry, 0);  // entry length, stored once the entry is complete
  codec_.AppendField(share.name, kShareNameLength, entry);
  AppendInt32(entry, fileShare ? 0 : 1);
  AppendInt32(entry, fileShare ? share.permission : 0);
  AppendInt32(entry, share.maximumUsers);
  AppendInt32(entry, share.currentUsers);
  AppendInt32(entry, fileShare ? 0 : share.printType);
  // Counted from the start of the entry, and written for a print share too, where the path length
  // is 0.
  AppendInt32(entry, static_cast<std::int32_t>(FixedLength()));  // the path follows the fields
  AppendInt32(entry, static_cast<std::int32_t>(pathBytes));
  if (fileShare) {
    AppendQualifiedName("", "", entry);
    codec_.AppendField("", kDescriptionLength, entry);
  } else {
    AppendQualifiedName(share.outputQueue, share.outputQueueLibrary, entry);
    codec_.AppendField(share.printerText, kDescriptionLength, entry);
  }
  codec_.AppendField(share.description, kDescriptionLength, entry);
}

void ShareEntryWriter::AppendExtendedFields(const ShareRecord& share, std::size_t extensionsAt,
                                            std::vector<std::uint8_t>& entry) {
  bool fileShare = share.type == DeviceType::File;
  if (fileShare) {
    AppendQualifiedName("", "", entry);
  } else {
    AppendQualifiedName(share.printerFile, share.printerFileLibrary, entry);
  }
  AppendInt32(entry, fileShare ? share.textConversionCcsid : 0);
  AppendInt32(entry, static_cast<std::int32_t>(extensionsAt));
  // A count of 0 tells that no extensions follow; the displacement before it is written all the
  // same.
  AppendInt32(entry, fileShare ? static_cast<std::int32_t>(share.extensions.size()) : 0);
  codec_.AppendField(fileShare ? share.textConversion : "", 1, entry);
  // The same release test as in FixedLength; the two must change together.
  if (release_ >= kRelease050100) {
    // Blank for a file share, so "0" means a print share that is not published.
    codec_.AppendField(fileShare ? "" : (share.published ? "1" : "0"), kPublishedLength, entry);
  }
}

void ShareEntryWriter::AppendQualifiedName(const std::string& name, const std::string& library,
                                           std::vector<std::uint8_t>& entry) {
  codec_.AppendField(name, kObjectNameLength, entry);
  codec_.AppendField(library, kObjectNameLength, entry);
}

}  // namespace simhost
