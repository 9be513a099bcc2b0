// The .res image read as Windows reads a module's resources, on a small image built here byte
// by byte: resources found by number, "#number" and name, of numbered and named types, the
// language chosen among several, data and size, string blocks of 16 with their boundaries, and
// damaged images that fail every look-up instead of reading past their end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/LastError.h"
#include "platform/win32/Resources.h"
#include "tests/resources/ExecutableResources.h"

namespace {

using Text = std::basic_string<WCHAR>;

// Offsets of the records in kImage.
constexpr std::size_t kFirstBlock = 32;
constexpr std::size_t kSecondBlock = 112;
constexpr std::size_t kGermanNotes = 160;
constexpr std::size_t kConfig = 248;

// clang-format off
alignas(4) constexpr BYTE kImage[] = {
    // Marker record: the image is a 32-bit resource file.
    0x00, 0x00, 0x00, 0x00,  // DataSize 0
    0x20, 0x00, 0x00, 0x00,  // HeaderSize 32
    0xFF, 0xFF, 0x00, 0x00,  // TYPE: ordinal 0
    0xFF, 0xFF, 0x00, 0x00,  // NAME: ordinal 0
    0x00, 0x00, 0x00, 0x00,  // DataVersion
    0x00, 0x00,              // MemoryFlags
    0x00, 0x00,              // LanguageId
    0x00, 0x00, 0x00, 0x00,  // Version
    0x00, 0x00, 0x00, 0x00,  // Characteristics

    // @32: RT_STRING block 1, strings 0 to 15.
    0x30, 0x00, 0x00, 0x00,  // DataSize 48
    0x20, 0x00, 0x00, 0x00,  // HeaderSize 32
    0xFF, 0xFF, 0x06, 0x00,  // TYPE: RT_STRING
    0xFF, 0xFF, 0x01, 0x00,  // NAME: block 1
    0x00, 0x00, 0x00, 0x00,  // DataVersion
    0x30, 0x10,              // MemoryFlags: moveable, pure, discardable
    0x09, 0x04,              // LanguageId: US English
    0x00, 0x00, 0x00, 0x00,  // Version
    0x00, 0x00, 0x00, 0x00,  // Characteristics
    0x04, 0x00, 'Z', 0, 'e', 0, 'r', 0, 'o', 0,  // string 0: "Zero"
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    // strings 1 to 7: empty
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    // strings 8 to 14: empty
    0x04, 0x00, 'L', 0, 'a', 0, 's', 0, 't', 0,  // string 15: "Last"

    // @112: RT_STRING block 2, strings 16 to 31, ending after string 18.
    0x0E, 0x00, 0x00, 0x00,  // DataSize 14
    0x20, 0x00, 0x00, 0x00,  // HeaderSize 32
    0xFF, 0xFF, 0x06, 0x00,  // TYPE: RT_STRING
    0xFF, 0xFF, 0x02, 0x00,  // NAME: block 2
    0x00, 0x00, 0x00, 0x00,  // DataVersion
    0x30, 0x10,              // MemoryFlags
    0x09, 0x04,              // LanguageId: US English
    0x00, 0x00, 0x00, 0x00,  // Version
    0x00, 0x00, 0x00, 0x00,  // Characteristics
    0x02, 0x00, 'A', 0, 'b', 0,  // string 16: "Ab"
    0x00, 0x00,                  // string 17: empty
    0x02, 0x00, 'C', 0, 'd', 0,  // string 18: "Cd"
    0x00, 0x00,                  // padding to the next DWORD

    // @160: RT_RCDATA "NOTES" in German.
    0x02, 0x00, 0x00, 0x00,  // DataSize 2
    0x28, 0x00, 0x00, 0x00,  // HeaderSize 40
    0xFF, 0xFF, 0x0A, 0x00,  // TYPE: RT_RCDATA
    'N', 0, 'O', 0, 'T', 0, 'E', 0, 'S', 0, 0, 0,  // NAME: "NOTES", upper case as compiled
    0x00, 0x00, 0x00, 0x00,  // DataVersion (the names ended on a DWORD boundary)
    0x30, 0x00,              // MemoryFlags
    0x07, 0x04,              // LanguageId: German
    0x00, 0x00, 0x00, 0x00,  // Version
    0x00, 0x00, 0x00, 0x00,  // Characteristics
    'd', 'e',                // data
    0x00, 0x00,              // padding

    // @204: RT_RCDATA "NOTES" in US English.
    0x02, 0x00, 0x00, 0x00,  // DataSize 2
    0x28, 0x00, 0x00, 0x00,  // HeaderSize 40
    0xFF, 0xFF, 0x0A, 0x00,  // TYPE: RT_RCDATA
    'N', 0, 'O', 0, 'T', 0, 'E', 0, 'S', 0, 0, 0,  // NAME: "NOTES"
    0x00, 0x00, 0x00, 0x00,  // DataVersion
    0x30, 0x00,              // MemoryFlags
    0x09, 0x04,              // LanguageId: US English
    0x00, 0x00, 0x00, 0x00,  // Version
    0x00, 0x00, 0x00, 0x00,  // Characteristics
    'e', 'n',                // data
    0x00, 0x00,              // padding

    // @248: a resource of the named type "CONFIG", number 7.
    0x01, 0x00, 0x00, 0x00,  // DataSize 1
    0x2C, 0x00, 0x00, 0x00,  // HeaderSize 44
    'C', 0, 'O', 0, 'N', 0, 'F', 0, 'I', 0, 'G', 0, 0, 0,  // TYPE: "CONFIG"
    0xFF, 0xFF, 0x07, 0x00,  // NAME: ordinal 7
    0x00, 0x00,              // padding of the names to a DWORD
    0x00, 0x00, 0x00, 0x00,  // DataVersion
    0x30, 0x00,              // MemoryFlags
    0x00, 0x00,              // LanguageId: neutral
    0x00, 0x00, 0x00, 0x00,  // Version
    0x00, 0x00, 0x00, 0x00,  // Characteristics
    0x2A,                    // data
    0x00, 0x00, 0x00,        // padding
};
// clang-format on
static_assert(sizeof kImage == 296);

Text LoadedString(UINT id) {
  LPCWSTR text = nullptr;
  int length = LoadStringW(nullptr, id, reinterpret_cast<LPWSTR>(&text), 0);
  return length > 0 ? Text(text, static_cast<std::size_t>(length)) : Text();
}

std::string DataOf(HRSRC resource) {
  auto* bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, resource)));
  return bytes != nullptr ? std::string(bytes, SizeofResource(nullptr, resource)) : std::string();
}

class ResourceImageTest : public testing::Test {
 protected:
  restest::ExecutableResources resources_{kImage};
};

TEST_F(ResourceImageTest, FindsResourcesByNumberTextAndNamedType) {
  HRSRC block = FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_STRING);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(reinterpret_cast<const BYTE*>(block), kImage + kFirstBlock);
  EXPECT_EQ(FindResourceW(nullptr, _T("#2"), _T("#6")),
            reinterpret_cast<HRSRC>(const_cast<BYTE*>(kImage + kSecondBlock)));
  EXPECT_EQ(SizeofResource(nullptr, block), 48u);
  EXPECT_EQ(static_cast<const BYTE*>(LoadResource(nullptr, block)), kImage + kFirstBlock + 32);

  HRSRC config = FindResourceW(nullptr, MAKEINTRESOURCEW(7), _T("config"));
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(reinterpret_cast<const BYTE*>(config), kImage + kConfig);
  EXPECT_EQ(DataOf(config), "\x2A");
}

TEST_F(ResourceImageTest, TakesUsEnglishBeforeAnotherLanguage) {
  HRSRC notes = FindResourceW(nullptr, _T("notes"), RT_RCDATA);
  ASSERT_NE(notes, nullptr);
  EXPECT_EQ(DataOf(notes), "en");

  // With a neutral one beside it, the neutral one comes first.
  std::vector<BYTE> image(std::begin(kImage), std::end(kImage));
  restest::AppendRecord(image, 10, 3, std::vector<BYTE>{'n', 'u'}, 0x0000);
  restest::AppendRecord(image, 10, 3, std::vector<BYTE>{'e', 'n'}, 0x0409);
  restest::ExecutableResources extended(image);
  EXPECT_EQ(DataOf(FindResourceW(nullptr, MAKEINTRESOURCEW(3), RT_RCDATA)), "nu");
}

TEST_F(ResourceImageTest, MissingResourcesNameWhatIsMissing) {
  struct Case {
    const char* what;
    LPCWSTR name;
    LPCWSTR type;
    DWORD error;
  };
  const Case cases[] = {
      {"a type the image lacks", MAKEINTRESOURCEW(1), RT_DIALOG, ERROR_RESOURCE_TYPE_NOT_FOUND},
      {"a named type the image lacks", MAKEINTRESOURCEW(7), _T("SETTINGS"),
       ERROR_RESOURCE_TYPE_NOT_FOUND},
      {"a block the image lacks", MAKEINTRESOURCEW(3), RT_STRING, ERROR_RESOURCE_NAME_NOT_FOUND},
      {"a name the image lacks", _T("NOTE"), RT_RCDATA, ERROR_RESOURCE_NAME_NOT_FOUND},
      {"a number asked as a name", _T("#10"), _T("NOTES"), ERROR_RESOURCE_TYPE_NOT_FOUND},
      {"a # without a number", _T("#x1"), RT_STRING, ERROR_RESOURCE_NAME_NOT_FOUND},
      {"a number above 65535", _T("#65537"), RT_STRING, ERROR_RESOURCE_NAME_NOT_FOUND},
  };
  for (const Case& c : cases) {
    SetLastError(0);
    EXPECT_EQ(FindResourceW(nullptr, c.name, c.type), nullptr) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
}

TEST_F(ResourceImageTest, HandlesOfAnotherImageAreRefused) {
  HRSRC notes = FindResourceW(nullptr, _T("NOTES"), RT_RCDATA);
  ASSERT_NE(notes, nullptr);
  std::vector<BYTE> copy(std::begin(kImage), std::end(kImage));
  restest::ExecutableResources other(copy);
  SetLastError(0);
  EXPECT_EQ(LoadResource(nullptr, notes), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
  EXPECT_EQ(SizeofResource(nullptr, notes), 0u);
  // A pointer into a record that does not start there is no handle either.
  EXPECT_EQ(LoadResource(nullptr, reinterpret_cast<HRSRC>(copy.data() + kGermanNotes + 4)),
            nullptr);
  EXPECT_EQ(LoadResource(nullptr, nullptr), nullptr);
  EXPECT_EQ(LockResource(nullptr), nullptr);
}

TEST_F(ResourceImageTest, StringsAreFoundInBlocksOfSixteen) {
  EXPECT_EQ(LoadedString(0), _T("Zero"));   // block 1, first place
  EXPECT_EQ(LoadedString(15), _T("Last"));  // block 1, last place
  EXPECT_EQ(LoadedString(16), _T("Ab"));    // block 2, first place
  EXPECT_EQ(LoadedString(18), _T("Cd"));

  struct Missing {
    const char* what;
    UINT id;
  };
  const Missing missing[] = {
      {"an empty string", 17},
      {"an empty place of a full block", 7},
      {"a place past the end of a short block", 19},
      {"a block the image lacks", 40},
      {"a number no block can hold", 0x10000},
  };
  for (const Missing& m : missing) {
    SetLastError(0);
    EXPECT_EQ(LoadedString(m.id), _T("")) << m.what;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND)) << m.what;
  }
}

TEST_F(ResourceImageTest, StringIsCopiedCutAndTerminated) {
  WCHAR buffer[8];
  std::fill(std::begin(buffer), std::end(buffer), _T('x'));
  EXPECT_EQ(LoadStringW(nullptr, 0, buffer, 8), 4);
  EXPECT_EQ(Text(buffer), _T("Zero"));
  EXPECT_EQ(LoadStringW(nullptr, 15, buffer, 3), 2);
  EXPECT_EQ(Text(buffer), _T("La"));

  // The read-only pointer points into the block itself, which holds no terminator.
  LPCWSTR text = nullptr;
  EXPECT_EQ(LoadStringW(nullptr, 16, reinterpret_cast<LPWSTR>(&text), 0), 2);
  EXPECT_EQ(reinterpret_cast<const BYTE*>(text), kImage + kSecondBlock + 32 + 2);
}

TEST(ResourceStringBlock, StringRunningPastItsBlockIsDamage) {
  std::vector<BYTE> image(std::begin(kImage), std::end(kImage));
  image[kSecondBlock + 32] = 0x09;  // string 16 claims 9 characters; the block holds 6 more
  restest::ExecutableResources resources(image);
  WCHAR buffer[16];
  SetLastError(0);
  EXPECT_EQ(LoadStringW(nullptr, 18, buffer, 16), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
  EXPECT_EQ(LoadStringW(nullptr, 0, buffer, 16), 4);  // the other block is whole
}

// Damaged images: each one fails every look-up, a string of an undamaged record included.
TEST(DamagedResourceImage, FailsEveryLookUp) {
  struct Case {
    const char* what;
    std::vector<BYTE> image;
  };
  auto golden = [] { return std::vector<BYTE>(std::begin(kImage), std::end(kImage)); };
  auto with = [&](std::size_t offset, BYTE value) {
    auto image = golden();
    image[offset] = value;
    return image;
  };
  auto erased = [&](std::size_t offset, std::size_t count) {
    auto image = golden();
    image.erase(image.begin() + static_cast<long>(offset),
                image.begin() + static_cast<long>(offset + count));
    return image;
  };
  const Case cases[] = {
      {"empty", {}},
      {"no marker record first", erased(0, 32)},
      {"truncated inside a header", erased(kSecondBlock + 20, sizeof kImage - kSecondBlock - 20)},
      {"truncated inside the sizes", erased(kConfig + 6, sizeof kImage - kConfig - 6)},
      {"data size past the end", with(kConfig, 0x40)},
      {"header size past the end", with(kConfig + 4, 0xF0)},
      {"header size below its fields", with(kGermanNotes + 4, 0x14)},
      {"header size off a DWORD", with(kFirstBlock + 4, 0x22)},
      {"a record off its DWORD boundary", erased(kGermanNotes - 2, 2)},
      {"a name running past its header", with(kGermanNotes + 4, 0x1C)},
      {"a name without its terminator", with(kGermanNotes + 22, 'X')},
  };
  for (const Case& c : cases) {
    restest::ExecutableResources resources(c.image);
    SetLastError(0);
    EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_STRING), nullptr) << c.what;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND)) << c.what;
    WCHAR buffer[8];
    EXPECT_EQ(LoadStringW(nullptr, 0, buffer, 8), 0) << c.what;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND)) << c.what;
  }
}

TEST(ResourceImage, LastRecordMayLackItsPadding) {
  std::vector<BYTE> image(std::begin(kImage), std::end(kImage) - 3);
  restest::ExecutableResources resources(image);
  HRSRC config = FindResourceW(nullptr, MAKEINTRESOURCEW(7), _T("CONFIG"));
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(SizeofResource(nullptr, config), 1u);
  image.pop_back();  // now the data itself is cut
  restest::ExecutableResources cut(image);
  EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(7), _T("CONFIG")), nullptr);
}

TEST(DamagedResourceImage, ImageOffADwordBoundaryIsRefused) {
  std::vector<BYTE> buffer(sizeof kImage + 1);
  std::memcpy(buffer.data() + 1, kImage, sizeof kImage);
  restest::ExecutableResources resources(std::span<const BYTE>(buffer).subspan(1));
  EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_STRING), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
}

TEST(ResourceImage, ModuleWithoutImageHasNoResources) {
  SetLastError(0);
  EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_STRING), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
  WCHAR buffer[8];
  EXPECT_EQ(LoadStringW(nullptr, 0, buffer, 8), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
  const std::vector<BYTE> image = restest::EmptyImage();
  restest::ExecutableResources empty(image);
  EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(1), RT_STRING), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
}

}  // namespace
