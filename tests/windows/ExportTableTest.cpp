// The Windows module's export table, read back from the built hkrunnss.dll, against the Linux
// module's own table: every entry at its fixed number, the entries bound by name under their
// symbol (as the compiler names it for wchar_t text), the number-only ones without a name,
// nothing more; and the resource libraries carry resources and no code.
#include <cxxabi.h>
#include <dlfcn.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/extras/ModuleExports.h"
#include "tests/support/TempHome.h"
#include "tests/support/wine/WinePrefix.h"
#include "tests/windows/PeExportTable.h"

namespace {

using wintest::PeExportTable;

// The Linux module's table, from the module itself.
std::vector<SendrelExportEntry> LinuxExports() {
  void* module = dlopen(SENDREL_LINUX_MODULE, RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    ADD_FAILURE() << "cannot open the Linux module: " << dlerror();
    return {};
  }
  auto table = reinterpret_cast<SendrelExportTableFunction>(dlsym(module, kSendrelExportTableSymbol));
  std::vector<SendrelExportEntry> entries;
  if (table == nullptr) {
    ADD_FAILURE() << "the Linux module has no export table";
  } else {
    unsigned count = 0;
    const SendrelExportEntry* first = table(&count);
    entries.assign(first, first + count);
  }
  dlclose(module);
  return entries;
}

// A symbol as C++ reads it, with the Windows types written as their Linux counterparts: WCHAR
// is wchar_t there and char16_t here, DWORD unsigned long there and unsigned int here. Nothing
// else in the module's signatures differs between the two.
std::string Signature(const std::string& symbol, bool windows) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status), std::free);
  std::string text = status == 0 ? readable.get() : symbol;  // extern "C" names stay as they are
  if (!windows) return text;
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"wchar_t", "char16_t"},
                                 {"unsigned long", "unsigned int"}}) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
      text.replace(at, from.size(), to);
    }
  }
  return text;
}

PeExportTable WindowsExports() {
  auto table = wintest::ReadPeExportTable(testsupport::WindowsBinDir() / "hkrunnss.dll");
  if (auto* problem = std::get_if<std::string>(&table)) {
    ADD_FAILURE() << "hkrunnss.dll: " << *problem;
    return {};
  }
  return std::get<PeExportTable>(table);
}

TEST(WindowsExportTable, EveryNumberOfTheModuleAndNoOtherIsExportedAsCode) {
  const PeExportTable windows = WindowsExports();
  const std::vector<SendrelExportEntry> linux = LinuxExports();
  ASSERT_FALSE(linux.empty());
  EXPECT_EQ(windows.dllName, "hkrunnss.dll");

  std::set<WORD> expected, exported;
  for (const SendrelExportEntry& entry : linux) expected.insert(entry.ordinal);
  for (const auto& [number, entry] : windows.entries) {
    exported.insert(number);
    EXPECT_TRUE(entry.inCode) << "export " << number << " does not lie in code";
  }
  EXPECT_EQ(exported, expected);
}

TEST(WindowsExportTable, NamedEntriesCarryTheirSymbolAndNumberOnlyEntriesNoName) {
  const PeExportTable windows = WindowsExports();
  for (const SendrelExportEntry& entry : LinuxExports()) {
    auto found = windows.entries.find(entry.ordinal);
    ASSERT_NE(found, windows.entries.end()) << entry.ordinal;
    if (entry.byName) {
      ASSERT_TRUE(found->second.name.has_value()) << entry.ordinal << " has no name";
      EXPECT_EQ(Signature(*found->second.name, true), Signature(entry.symbol, false))
          << entry.ordinal;
    } else {
      EXPECT_EQ(found->second.name, std::nullopt) << entry.ordinal << " is bound by number only";
    }
  }
}

TEST(WindowsExportTable, TheResourceLibrariesCarryResourcesAndNoCode) {
  for (const char* library : {"HKRUMNSS.DLL", "HKRUNMRI.DLL"}) {
    auto facts = wintest::ReadPeImageFacts(testsupport::WindowsBinDir() / "mri" / library);
    ASSERT_TRUE(std::holds_alternative<wintest::PeImageFacts>(facts))
        << library << ": " << std::get<std::string>(facts);
    const auto& image = std::get<wintest::PeImageFacts>(facts);
    EXPECT_TRUE(image.hasResources) << library;
    EXPECT_EQ(image.entryPoint, 0u) << library;
    EXPECT_THAT(image.importedDlls, testing::IsEmpty()) << library;
    EXPECT_EQ(image.exportCount, 0u) << library;
  }
}

TEST(WindowsExportTable, ADamagedFileIsAnErrorNotARead) {
  const std::filesystem::path scratch = testsupport::MakeScratchFolder("pe");
  const std::filesystem::path copy = scratch / "cut.dll";
  std::filesystem::copy_file(testsupport::WindowsBinDir() / "hkrunnss.dll", copy);
  // Cut the file inside its section table, then inside its sections.
  for (std::uintmax_t size : {std::uintmax_t{0x40}, std::uintmax_t{0x1F0}, std::uintmax_t{0x1000}}) {
    std::filesystem::resize_file(copy, size);
    auto table = wintest::ReadPeExportTable(copy);
    EXPECT_TRUE(std::holds_alternative<std::string>(table)) << "cut at " << size;
  }
  std::filesystem::remove_all(scratch);
}

// The file's bytes with one little-endian value written over them at the offset.
std::vector<char> Patched(std::vector<char> bytes, std::uint64_t at, std::uint32_t value,
                          int size) {
  for (int i = 0; i < size; ++i) {
    bytes.at(at + static_cast<std::uint64_t>(i)) = static_cast<char>(value >> (8 * i));
  }
  return bytes;
}

// A copy whose export table counts or points past the end of the file: each gives its error.
TEST(WindowsExportTable, AnExportTableThatPointsOutsideTheFileIsAnError) {
  const std::filesystem::path original = testsupport::WindowsBinDir() / "hkrunnss.dll";
  const PeExportTable table = WindowsExports();
  ASSERT_FALSE(table.entries.empty());
  const wintest::PeExportLayout& at = table.layout;
  ASSERT_NE(at.names, 0u) << "the module exports entries by name";
  std::ifstream in(original, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
  constexpr std::uint32_t kPastTheEnd = 0xFFFFFFF0;  // an RVA in no section
  struct Case {
    const char* what;
    std::uint64_t offset;
    std::uint32_t value;
    int size;
    std::string error;
  };
  const Case cases[] = {
      {"NumberOfFunctions", at.directory + 20, 0xFFFFFFFF, 4, "address table outside the file"},
      {"AddressOfFunctions", at.directory + 28, kPastTheEnd, 4, "address table outside the file"},
      {"NumberOfNames", at.directory + 24, 0xFFFFFFFF, 4, "name tables outside the file"},
      {"AddressOfNames", at.directory + 32, kPastTheEnd, 4, "name tables outside the file"},
      {"AddressOfNameOrdinals", at.directory + 36, kPastTheEnd, 4, "name tables outside the file"},
      {"Base", at.directory + 16, 0xFFFFFFFF, 4, "an export number above 65535"},
      {"the first name pointer", at.names, kPastTheEnd, 4, "an export name outside the file"},
      {"the first name's number", at.ordinals, 0xFFFF, 2, "belongs to no entry"},
  };
  const std::filesystem::path scratch = testsupport::MakeScratchFolder("pe");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const std::filesystem::path copy = scratch / "patched.dll";
    const std::vector<char> patched = Patched(bytes, test.offset, test.value, test.size);
    std::ofstream(copy, std::ios::binary | std::ios::trunc)
        .write(patched.data(), static_cast<std::streamsize>(patched.size()));
    auto read = wintest::ReadPeExportTable(copy);
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    EXPECT_THAT(std::get<std::string>(read), testing::HasSubstr(test.error));
  }
  std::filesystem::remove_all(scratch);
}

}  // namespace
