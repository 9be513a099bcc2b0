// The export table of a PE file (a Windows DLL), read back from the file itself: every entry
// under its number, with its name when it has one; and the facts of its headers. Every offset and count is checked against
// the file, so a damaged file gives an error, never a read outside it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace wintest {

struct PeExport {
  std::uint32_t rva = 0;             // where the entry's code or data lies in the image
  std::optional<std::string> name;   // none for an entry bound by number only
  bool inCode = false;               // the address lies in a section of executable code
};

// Where the export table's parts lie in the file, for tests that damage a copy of it.
struct PeExportLayout {
  std::uint64_t directory = 0;  // the export directory
  std::uint64_t functions = 0;  // the addresses, one 32-bit RVA per number
  std::uint64_t names = 0;      // the name pointers, 32-bit RVAs (0 when there are no names)
  std::uint64_t ordinals = 0;   // the 16-bit number index of each name (0 likewise)
};

struct PeExportTable {
  std::string dllName;                       // the name the table gives the DLL
  std::map<std::uint16_t, PeExport> entries; // by number
  PeExportLayout layout;
};

// What the headers say of the image: where it starts running (0 for none), the DLLs it imports
// from, how many entries it exports and whether it carries resources.
struct PeImageFacts {
  std::uint32_t entryPoint = 0;
  std::vector<std::string> importedDlls;
  std::size_t exportCount = 0;
  bool hasResources = false;
};

std::variant<PeImageFacts, std::string> ReadPeImageFacts(const std::filesystem::path& file);

// The table, or why it cannot be read.
std::variant<PeExportTable, std::string> ReadPeExportTable(const std::filesystem::path& file);

}  // namespace wintest
