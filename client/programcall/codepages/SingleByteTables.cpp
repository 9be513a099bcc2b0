#include "client/programcall/codepages/SingleByteTables.h"

#include "client/programcall/codepages/CodepageTable.h"
#include "client/programcall/codepages/SourceWriter.h"

namespace programcall::codepages {
namespace {

// Each byte as the component decodes it: its character, or what ICU substitutes for it.
void ReadBytes(const IcuPageProbe& probe, SingleBytePage& page) {
  for (unsigned value = 0; value < 256; ++value) {
    const auto byte = static_cast<std::uint8_t>(value);
    const std::u16string decoded = probe.DecodeSubstituting({byte});
    if (decoded.size() != 1) {
      throw PageFailure(page.ccsid, "a byte decodes to other than one UTF-16 unit");
    }
    page.bytesToUnicode[byte] = decoded[0];
  }
}

// The entry of what a character encodes to: its byte, kIgnored when the converter writes
// nothing for it (ICU drops the default-ignorable characters a page lacks), or kNoByte.
std::uint16_t EntryOf(const IcuPageProbe& probe, char32_t codePoint) {
  const std::optional<std::string> bytes = probe.EncodeStopping(lookup::Utf16Of(codePoint));
  if (!bytes) return CodepageTable::kNoByte;
  if (bytes->empty()) return CodepageTable::kIgnored;
  if (bytes->size() != 1) {
    throw PageFailure(probe.ccsid(),
                      "a character encodes to " + std::to_string(bytes->size()) + " bytes");
  }
  return static_cast<std::uint8_t>((*bytes)[0]);
}

void WritePage(std::ostream& out, const SingleBytePage& page) {
  const std::string id = std::to_string(page.ccsid);
  out << "\n// CCSID " << id << ", from ICU's " << page.converterName << ".\n";
  WriteArray(out, "char16_t", "kBytesToUnicode" + id, page.bytesToUnicode, 4);
  WriteArray(out, "std::uint8_t", "kBlockOfHighByte" + id, page.index.blockOfHighByte, 2);
  WriteArray(out, "std::uint16_t", "kBlocks" + id, page.blocks, 4);
  WriteRanges(out, "kSupplementary" + id, page.index.supplementary);
}

void WriteTableEntry(std::ostream& out, const SingleBytePage& page) {
  const std::string id = std::to_string(page.ccsid);
  out << "    {" << id << ", kBytesToUnicode" << id << ", kBlockOfHighByte" << id << ", kBlocks"
      << id << ", kSupplementary" << id << "},\n";
}

}  // namespace

SingleBytePage ReadSingleBytePage(const IcuPageProbe& probe) {
  SingleBytePage page;
  page.ccsid = probe.ccsid();
  page.converterName = probe.converterName();
  ReadBytes(probe, page);
  // Block 0 maps nothing and is shared by every high byte without a mapping.
  BlockPool<std::uint16_t> pool(CodepageTable::kBlockSize, CodepageTable::kNoByte);
  page.index = ReadUnicodeIndex(
      [&](char32_t codePoint) { return EntryOf(probe, codePoint); }, pool);
  if (pool.blockCount() > 256) throw PageFailure(page.ccsid, "more than 256 distinct blocks");
  page.blocks = pool.entries();
  return page;
}

void WriteSingleBytePages(std::ostream& out, const std::vector<SingleBytePage>& pages) {
  out << "namespace {\n";
  for (const SingleBytePage& page : pages) WritePage(out, page);
  out << "\nconstexpr CodepageTable kTables[] = {\n";
  for (const SingleBytePage& page : pages) WriteTableEntry(out, page);
  out << "};\n\n"
         "}  // namespace\n\n"
         "std::span<const CodepageTable> AllCodepageTables() { return kTables; }\n\n";
}

}  // namespace programcall::codepages
