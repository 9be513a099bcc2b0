/*
 * Reads the headers, imports and exports of a 64-bit PE file straight from its bytes, without
 * loading it as a module, and returns either the result or a text naming the first problem met.
 * LoadImage reads the file and has ReadHeaders check and copy the headers; the two public
 * functions then follow the data directories, with FileOffset turning each RVA into a place in the
 * file. Reader's number reads check no bounds, so a block must pass Has before its fields are
 * read.
 */
#include "tests/windows/PeExportTable.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace wintest {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Holds a reference to the bytes, so they must outlive the Reader.
class Reader {
 public:
  explicit Reader(const Bytes& bytes) : bytes_(bytes) {}

  bool Has(std::uint64_t offset, std::uint64_t size) const {
    // Subtracts instead of adding offset and size, so that huge values cannot wrap round. With 100
    // bytes, offset 90 and size 20 fail because 20 > 10, while offset 100 with size 0 passes.
    return offset <= bytes_.size() && size <= bytes_.size() - offset;
  }
  std::uint16_t U16(std::uint64_t at) const { return Get(at, 2); }
  std::uint32_t U32(std::uint64_t at) const { return Get(at, 4); }
  // The zero-terminated text at the offset, or nothing when it runs off the file.
  std::optional<std::string> Text(std::uint64_t at) const {
    std::string text;
    for (std::uint64_t i = at; i < bytes_.size(); ++i) {
      if (bytes_[i] == 0) return text;
      text.push_back(static_cast<char>(bytes_[i]));
    }
    return std::nullopt;
  }

 private:
  std::uint32_t Get(std::uint64_t at, int size) const {
    std::uint32_t value = 0;
    // Little-endian, so it starts from the last byte: 4D 5A gives 0x5A, then 0x5A4D. The caller
    // has checked the range.
    for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes_[at + static_cast<std::uint64_t>(i)];
    return value;
  }
  const Bytes& bytes_;
};

struct Section {
  std::uint32_t virtualAddress, virtualSize, rawOffset, rawSize, characteristics;
};

constexpr std::uint32_t kExecutableCode = 0x20000000;  // IMAGE_SCN_MEM_EXECUTE

// Measures against rawSize, since memory beyond it has no bytes in the file. With a section at RVA
// 0x1000, raw offset 0x400 and raw size 0x200, RVA 0x1010 gives 0x410 and 0x1200 gives nothing.
// The result is not compared with the file's length; callers do that through Has or Text.
std::optional<std::uint64_t> FileOffset(const std::vector<Section>& sections, std::uint32_t rva) {
  for (const Section& s : sections) {
    if (rva >= s.virtualAddress && rva - s.virtualAddress < s.rawSize) {
      return std::uint64_t{s.rawOffset} + (rva - s.virtualAddress);
    }
  }
  return std::nullopt;
}

bool InCode(const std::vector<Section>& sections, std::uint32_t rva) {
  for (const Section& s : sections) {
    // The larger of the two sizes, because a section may take more room in memory than in the
    // file; FileOffset counts only the stored part.
    if (rva >= s.virtualAddress && rva - s.virtualAddress < std::max(s.virtualSize, s.rawSize)) {
      return (s.characteristics & kExecutableCode) != 0;
    }
  }
  return false;
}

// The headers of an image: its sections and data directories, checked against the file.
struct Image {
  std::uint32_t entryPoint = 0;
  std::uint32_t directories[16][2] = {};
  std::vector<Section> sections;
};

std::variant<Image, std::string> ReadHeaders(const Reader& r) {
  if (!r.Has(0, 0x40) || r.U16(0) != 0x5A4D) return "no MZ header";
  const std::uint32_t pe = r.U32(0x3C);
  if (!r.Has(pe, 24) || r.U32(pe) != 0x00004550) return "no PE signature";
  const std::uint16_t sectionCount = r.U16(pe + 6);
  const std::uint16_t optionalSize = r.U16(pe + 20);
  const std::uint64_t optional = pe + 24;
  // The fixed part of a PE32+ optional header takes 112 bytes, and the data directories follow it.
  if (!r.Has(optional, optionalSize) || optionalSize < 112) return "optional header too short";
  if (r.U16(optional) != 0x20B) return "not a 64-bit image (PE32+)";
  Image image;
  image.entryPoint = r.U32(optional + 16);
  // Capped at 16, the room in Image. Directories the file does not have stay zero, which the
  // callers take as absent.
  const std::uint32_t directoryCount = std::min<std::uint32_t>(r.U32(optional + 108), 16);
  if (optionalSize < 112 + directoryCount * 8) return "data directories run off the header";
  for (std::uint32_t i = 0; i < directoryCount; ++i) {
    image.directories[i][0] = r.U32(optional + 112 + i * 8);
    image.directories[i][1] = r.U32(optional + 116 + i * 8);
  }
  // The section table starts where the header's stated size ends, whatever the directory count
  // says. With the PE signature at 0x80 and a size of 240, the optional header is at 0x98 and the
  // table at 0x188.
  const std::uint64_t table = optional + optionalSize;
  if (!r.Has(table, std::uint64_t{sectionCount} * 40)) return "section table runs off the file";
  for (std::uint16_t i = 0; i < sectionCount; ++i) {
    const std::uint64_t at = table + std::uint64_t{i} * 40;
    // In the order of Section's fields, not of the file, which stores each size before its address
    // or offset.
    image.sections.push_back(
        {r.U32(at + 12), r.U32(at + 8), r.U32(at + 20), r.U32(at + 16), r.U32(at + 36)});
  }
  return image;
}

// Nothing only when the file cannot be opened; an empty file gives no bytes, and ReadHeaders then
// reports "no MZ header".
std::optional<Bytes> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Indexes into Image::directories, where [0] of an entry is its RVA and [1] its size.
constexpr int kExportDirectory = 0, kImportDirectory = 1, kResourceDirectory = 2;

// A file's bytes with its headers read.
struct LoadedImage {
  Bytes bytes;
  Image image;
};

std::variant<LoadedImage, std::string> LoadImage(const std::filesystem::path& file) {
  auto bytes = ReadFile(file);
  if (!bytes) return "cannot open " + file.string();
  auto headers = ReadHeaders(Reader(*bytes));
  if (auto* problem = std::get_if<std::string>(&headers)) return *problem;
  // The bytes can be moved now because Image holds copied values and no pointers into them.
  return LoadedImage{std::move(*bytes), std::get<Image>(headers)};
}

}  // namespace

std::variant<PeImageFacts, std::string> ReadPeImageFacts(const std::filesystem::path& file) {
  auto loaded = LoadImage(file);
  if (auto* problem = std::get_if<std::string>(&loaded)) return *problem;
  const Reader r(std::get<LoadedImage>(loaded).bytes);
  const Image& image = std::get<LoadedImage>(loaded).image;
  PeImageFacts facts;
  facts.entryPoint = image.entryPoint;
  facts.hasResources = image.directories[kResourceDirectory][1] != 0;
  // The import descriptors, 20 bytes each, end with one of zeros.
  if (image.directories[kImportDirectory][1] != 0) {
    const auto imports = FileOffset(image.sections, image.directories[kImportDirectory][0]);
    if (!imports) return "import directory outside the file";
    for (std::uint64_t at = *imports;; at += 20) {
      if (!r.Has(at, 20)) return "import descriptors run off the file";
      const std::uint32_t nameRva = r.U32(at + 12);
      // The name's RVA alone marks the end. If no such descriptor comes, the Has check above ends
      // the loop with an error.
      if (nameRva == 0) break;
      const auto name = FileOffset(image.sections, nameRva);
      const auto text = name ? r.Text(*name) : std::nullopt;
      if (!text) return "an imported DLL's name outside the file";
      facts.importedDlls.push_back(*text);
    }
  }
  // An image without exports is no error here, unlike in ReadPeExportTable.
  if (image.directories[kExportDirectory][1] != 0) {
    const auto directory = FileOffset(image.sections, image.directories[kExportDirectory][0]);
    if (!directory || !r.Has(*directory, 40)) return "export directory outside the file";
    // Counts the slots of the address table, gaps included.
    facts.exportCount = r.U32(*directory + 20);
  }
  return facts;
}

// Joins three tables: the address table gives an RVA for each slot, and the name and ordinal
// tables, read in step, say which slot a name belongs to. Slots are entered first, so that each
// name can find its entry.
std::variant<PeExportTable, std::string> ReadPeExportTable(const std::filesystem::path& file) {
  auto loaded = LoadImage(file);
  if (auto* problem = std::get_if<std::string>(&loaded)) return *problem;
  const Reader r(std::get<LoadedImage>(loaded).bytes);
  const Image& image = std::get<LoadedImage>(loaded).image;
  const std::vector<Section>& sections = image.sections;
  const std::uint32_t exportRva = image.directories[kExportDirectory][0];
  if (exportRva == 0 || image.directories[kExportDirectory][1] == 0) return "no export directory";

  const auto directory = FileOffset(sections, exportRva);
  if (!directory || !r.Has(*directory, 40)) return "export directory outside the file";
  const std::uint32_t nameRva = r.U32(*directory + 12);
  const std::uint32_t base = r.U32(*directory + 16);
  const std::uint32_t functionCount = r.U32(*directory + 20);
  const std::uint32_t nameCount = r.U32(*directory + 24);
  const auto functions = FileOffset(sections, r.U32(*directory + 28));
  const auto names = FileOffset(sections, r.U32(*directory + 32));
  const auto ordinals = FileOffset(sections, r.U32(*directory + 36));
  // Multiplied in 64 bits: in 32 bits a count of 0x40000000 would wrap to a size of 0 and pass.
  if (!functions || !r.Has(*functions, std::uint64_t{functionCount} * 4)) return "address table outside the file";
  // With no names the two name tables are not needed, and their offsets in the layout become 0 if
  // they lie in no section.
  if (nameCount > 0 && (!names || !ordinals || !r.Has(*names, std::uint64_t{nameCount} * 4) ||
                        !r.Has(*ordinals, std::uint64_t{nameCount} * 2))) {
    return "name tables outside the file";
  }

  PeExportTable result;
  // These are file offsets, not RVAs, so a test can patch the file's bytes at them.
  result.layout = {*directory, *functions, names.value_or(0), ordinals.value_or(0)};
  // A DLL name that cannot be read is left empty and does not fail the read.
  if (const auto dllName = FileOffset(sections, nameRva)) result.dllName = r.Text(*dllName).value_or("");
  for (std::uint32_t i = 0; i < functionCount; ++i) {
    const std::uint32_t rva = r.U32(*functions + std::uint64_t{i} * 4);
    if (rva == 0) continue;  // a gap in the numbers
    // Added in 64 bits, as a base of 0xFFFFFFFF plus 1 would otherwise wrap to 0. Gaps are skipped
    // before this check, so only filled slots count.
    if (std::uint64_t{base} + i > 0xFFFF) return "an export number above 65535";
    result.entries[static_cast<std::uint16_t>(base + i)] = PeExport{rva, std::nullopt, InCode(sections, rva)};
  }
  for (std::uint32_t i = 0; i < nameCount; ++i) {
    // This is a slot in the address table, not the export number: with base 10, index 2 means
    // export 12.
    const std::uint16_t index = r.U16(*ordinals + std::uint64_t{i} * 2);
    const auto text = FileOffset(sections, r.U32(*names + std::uint64_t{i} * 4));
    if (!text) return "an export name outside the file";
    auto name = r.Text(*text);
    if (!name) return "an export name runs off the file";
    const std::uint64_t number = std::uint64_t{base} + index;
    // Checked before the cast, which would turn 65536 into 0 and could find the wrong entry. A
    // name that points at a gap also finds no entry.
    auto entry = number > 0xFFFF ? result.entries.end()
                                 : result.entries.find(static_cast<std::uint16_t>(number));
    if (entry == result.entries.end()) return "the name " + *name + " belongs to no entry";
    // If two names share a slot, the later one in the table is kept.
    entry->second.name = std::move(name);
  }
  return result;
}

}  // namespace wintest
