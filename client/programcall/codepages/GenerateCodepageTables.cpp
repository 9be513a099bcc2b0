// Build-time generator of the conversion tables: asks, for every CCSID the program-call
// component knows, the ICU converter the component uses how it converts each byte and each
// character, and writes the single-byte pages as constant tables in one C++ source.
//
// Usage: generate-codepage-tables OUTPUT.cpp
#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "client/programcall/HostCodepage.h"

namespace {

constexpr std::uint16_t kNoByte = 0xFFFF;
constexpr std::uint16_t kIgnored = 0xFFFE;
constexpr std::size_t kBlockSize = 256;

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

struct SupplementaryRun {
  char32_t first;
  char32_t last;
  std::uint16_t entry;
};

struct PageTables {
  std::uint32_t ccsid = 0;
  std::string converterName;
  std::array<char16_t, 256> bytesToUnicode{};
  std::array<std::uint8_t, 32> unmappedBytes{};
  std::array<std::uint8_t, 256> blockOfHighByte{};
  std::vector<std::uint16_t> blocks;
  std::vector<SupplementaryRun> supplementary;
  std::uint8_t substitutionByte = 0;
  char16_t substitutionCharacter = 0xFFFD;
};

struct SkippedCcsid {
  std::uint32_t ccsid;
  std::string converterName;
};

std::runtime_error Failure(std::uint32_t ccsid, const std::string& what) {
  return std::runtime_error("CCSID " + std::to_string(ccsid) + ": " + what);
}

Converter Open(std::uint32_t ccsid, const char* name) {
  UErrorCode status = U_ZERO_ERROR;
  Converter converter(ucnv_open(name, &status));
  if (U_FAILURE(status) || !converter) {
    throw Failure(ccsid, std::string("ICU cannot open converter ") + name + ": " +
                             u_errorName(status));
  }
  return converter;
}

// Switches both directions to stop at an unmappable input, so that it shows as a failure.
void StopAtUnmappable(UConverter* converter) {
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &status);
  if (U_FAILURE(status)) throw std::runtime_error("ICU refuses the stop callbacks");
}

// The units one byte decodes to, or nothing when the converter stops at it.
std::optional<std::u16string> DecodeByte(UConverter* converter, std::uint8_t byte) {
  const char input = static_cast<char>(byte);
  UChar units[8];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = ucnv_toUChars(converter, units, 8, &input, 1, &status);
  if (U_FAILURE(status)) return std::nullopt;
  return std::u16string(reinterpret_cast<const char16_t*>(units), static_cast<std::size_t>(length));
}

// The bytes the units encode to, or nothing when the converter stops at them.
std::optional<std::string> EncodeUnits(UConverter* converter, const char16_t* units,
                                       int32_t count) {
  char bytes[8];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = ucnv_fromUChars(converter, bytes, 8,
                                         reinterpret_cast<const UChar*>(units), count, &status);
  if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) return std::nullopt;
  return std::string(bytes, static_cast<std::size_t>(length));
}

// The table entry of what a character encodes to: its byte, kIgnored when the converter writes
// nothing for it (ICU drops the default-ignorable characters a page lacks), or kNoByte.
std::uint16_t TableEntry(std::uint32_t ccsid, const std::optional<std::string>& bytes) {
  if (!bytes) return kNoByte;
  if (bytes->empty()) return kIgnored;
  if (bytes->size() != 1) {
    throw Failure(ccsid, "a character encodes to " + std::to_string(bytes->size()) + " bytes");
  }
  return static_cast<std::uint8_t>((*bytes)[0]);
}

void ReadBytes(std::uint32_t ccsid, UConverter* stopping, UConverter* substituting,
               PageTables& page) {
  bool substitutionSeen = false;
  for (unsigned value = 0; value < 256; ++value) {
    const auto byte = static_cast<std::uint8_t>(value);
    std::optional<std::u16string> mapped = DecodeByte(stopping, byte);
    if (!mapped) {
      page.unmappedBytes[byte / 8] |= static_cast<std::uint8_t>(1u << (byte % 8));
      mapped = DecodeByte(substituting, byte);
      if (!mapped || mapped->size() != 1) throw Failure(ccsid, "an unmapped byte decodes oddly");
      if (substitutionSeen && (*mapped)[0] != page.substitutionCharacter) {
        throw Failure(ccsid, "unmapped bytes decode to different characters");
      }
      page.substitutionCharacter = (*mapped)[0];
      substitutionSeen = true;
    } else if (mapped->size() != 1) {
      throw Failure(ccsid, "a byte decodes to other than one UTF-16 unit");
    }
    page.bytesToUnicode[byte] = (*mapped)[0];
  }
}

// Fills the two-level table of the BMP: block 0 maps nothing and is shared by every high byte
// without a mapping; equal blocks are stored once.
void ReadBmp(std::uint32_t ccsid, UConverter* stopping, PageTables& page) {
  page.blocks.assign(kBlockSize, kNoByte);
  std::map<std::vector<std::uint16_t>, std::uint8_t> stored{{page.blocks, 0}};
  for (unsigned high = 0; high < 256; ++high) {
    std::vector<std::uint16_t> block(kBlockSize, kNoByte);
    for (unsigned low = 0; low < 256; ++low) {
      const auto unit = static_cast<char16_t>(high << 8 | low);
      block[low] = TableEntry(ccsid, EncodeUnits(stopping, &unit, 1));
    }
    auto [where, added] = stored.emplace(block, static_cast<std::uint8_t>(stored.size()));
    if (added) {
      if (stored.size() > 256) throw Failure(ccsid, "more than 256 distinct blocks");
      page.blocks.insert(page.blocks.end(), block.begin(), block.end());
    }
    page.blockOfHighByte[high] = where->second;
  }
}

// Runs of consecutive code points with the same entry are kept as one range: what a page does
// above the BMP is mostly dropping the default-ignorable blocks whole.
void ReadSupplementary(std::uint32_t ccsid, UConverter* stopping, PageTables& page) {
  for (char32_t codePoint = 0x10000; codePoint <= 0x10FFFF; ++codePoint) {
    const char32_t offset = codePoint - 0x10000;
    const char16_t pair[2] = {static_cast<char16_t>(0xD800 + (offset >> 10)),
                              static_cast<char16_t>(0xDC00 + (offset & 0x3FF))};
    const std::uint16_t entry = TableEntry(ccsid, EncodeUnits(stopping, pair, 2));
    if (entry == kNoByte) continue;
    SupplementaryRun* last = page.supplementary.empty() ? nullptr : &page.supplementary.back();
    if (last != nullptr && last->last + 1 == codePoint && last->entry == entry) {
      last->last = codePoint;
    } else {
      page.supplementary.push_back({codePoint, codePoint, entry});
    }
  }
}

std::uint8_t SubstitutionByte(std::uint32_t ccsid, UConverter* converter) {
  char bytes[8];
  int8_t length = 8;
  UErrorCode status = U_ZERO_ERROR;
  ucnv_getSubstChars(converter, bytes, &length, &status);
  if (U_FAILURE(status) || length != 1) throw Failure(ccsid, "no one-byte substitution");
  return static_cast<std::uint8_t>(bytes[0]);
}

PageTables ReadPage(std::uint32_t ccsid, const char* name, Converter stopping) {
  PageTables page;
  page.ccsid = ccsid;
  page.converterName = name;
  const Converter substituting = Open(ccsid, name);
  ReadBytes(ccsid, stopping.get(), substituting.get(), page);
  ReadBmp(ccsid, stopping.get(), page);
  ReadSupplementary(ccsid, stopping.get(), page);
  page.substitutionByte = SubstitutionByte(ccsid, substituting.get());
  return page;
}

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*X", digits, value);
  return text;
}

template <typename Values>
void WriteArray(std::ostream& out, const char* type, const std::string& name,
                const Values& values, int digits) {
  out << "constexpr std::array<" << type << ", " << values.size() << "> " << name << " = {";
  std::size_t column = 0;
  for (auto value : values) {
    out << (column % 12 == 0 ? "\n    " : " ") << Hex(static_cast<unsigned>(value), digits) << ",";
    ++column;
  }
  out << "\n};\n";
}

void WritePage(std::ostream& out, const PageTables& page) {
  const std::string id = std::to_string(page.ccsid);
  out << "\n// CCSID " << id << ", from ICU's " << page.converterName << ".\n";
  WriteArray(out, "char16_t", "kBytesToUnicode" + id, page.bytesToUnicode, 4);
  WriteArray(out, "std::uint8_t", "kUnmappedBytes" + id, page.unmappedBytes, 2);
  WriteArray(out, "std::uint8_t", "kBlockOfHighByte" + id, page.blockOfHighByte, 2);
  WriteArray(out, "std::uint16_t", "kBlocks" + id, page.blocks, 4);
  out << "constexpr std::array<SupplementaryRange, " << page.supplementary.size()
      << "> kSupplementary" << id << " = {{";
  for (const SupplementaryRun& run : page.supplementary) {
    out << "\n    {" << Hex(run.first, 5) << ", " << Hex(run.last, 5) << ", " << Hex(run.entry, 4)
        << "},";
  }
  out << "\n}};\n";
}

void WriteTableEntry(std::ostream& out, const PageTables& page) {
  const std::string id = std::to_string(page.ccsid);
  out << "    {" << id << ", kBytesToUnicode" << id << ", kUnmappedBytes" << id
      << ", kBlockOfHighByte" << id << ", kBlocks" << id << ", kSupplementary" << id << ", "
      << Hex(page.substitutionByte, 2) << ", " << Hex(page.substitutionCharacter, 4) << "},\n";
}

void WriteSource(std::ostream& out, const std::vector<PageTables>& pages,
                 const std::vector<SkippedCcsid>& skipped) {
  out << "// Generated at build time by generate-codepage-tables from the ICU converters of the\n"
         "// program-call component. Do not edit: the build writes it anew.\n";
  for (const SkippedCcsid& ccsid : skipped) {
    out << "// CCSID " << ccsid.ccsid << " (" << ccsid.converterName
        << ") has no table: it is not a single-byte page.\n";
  }
  out << "#include <array>\n#include <cstdint>\n\n"
         "#include \"client/programcall/codepages/CodepageTable.h\"\n\n"
         "namespace programcall::codepages {\nnamespace {\n";
  for (const PageTables& page : pages) WritePage(out, page);
  out << "\nconstexpr CodepageTable kTables[] = {\n";
  for (const PageTables& page : pages) WriteTableEntry(out, page);
  out << "};\n\n}  // namespace\n\n"
         "std::span<const CodepageTable> AllCodepageTables() { return kTables; }\n\n"
         "}  // namespace programcall::codepages\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
    return 2;
  }
  try {
    std::vector<PageTables> pages;
    std::vector<SkippedCcsid> skipped;
    for (std::uint32_t ccsid : programcall::HostCodepage::KnownCcsids()) {
      const char* name = programcall::HostCodepage::ConverterName(ccsid);
      Converter stopping = Open(ccsid, name);
      if (ucnv_getMaxCharSize(stopping.get()) != 1) {
        skipped.push_back({ccsid, name});
        continue;
      }
      StopAtUnmappable(stopping.get());
      pages.push_back(ReadPage(ccsid, name, std::move(stopping)));
    }
    if (pages.empty()) throw std::runtime_error("no single-byte CCSID to write");
    std::ostringstream source;
    WriteSource(source, pages, skipped);
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << source.str();
    file.close();
    if (!file) throw std::runtime_error(std::string("cannot write ") + argv[1]);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "generate-codepage-tables: %s\n", failure.what());
    return 1;
  }
  return 0;
}
