// Icons read as Windows reads them: the RT_GROUP_ICON directory, the entry that best fits the
// size asked for, its RT_ICON image decoded with its colour table, alpha and AND mask, stretched
// to the size; shared and owned handles; damaged directories and images failing the load.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/linux/ResourceIcons.h"
#include "platform/win32/LastError.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Resources.h"
#include "tests/resources/ExecutableResources.h"

namespace {

constexpr WORD kIcon = 3;        // RT_ICON
constexpr WORD kGroupIcon = 14;  // RT_GROUP_ICON
constexpr WORD kAppIcon = 1;

// clang-format off
// A 2 x 2 image of 1 bit per pixel: top row blue, black; bottom row black, transparent.
const std::vector<BYTE> kTwoByTwo = {
    0x28, 0x00, 0x00, 0x00,  // biSize 40
    0x02, 0x00, 0x00, 0x00,  // biWidth 2
    0x04, 0x00, 0x00, 0x00,  // biHeight 4: colour rows and mask rows
    0x01, 0x00,              // biPlanes 1
    0x01, 0x00,              // biBitCount 1
    0x00, 0x00, 0x00, 0x00,  // biCompression BI_RGB
    0x00, 0x00, 0x00, 0x00,  // biSizeImage
    0x00, 0x00, 0x00, 0x00,  // biXPelsPerMeter
    0x00, 0x00, 0x00, 0x00,  // biYPelsPerMeter
    0x00, 0x00, 0x00, 0x00,  // biClrUsed: all 2
    0x00, 0x00, 0x00, 0x00,  // biClrImportant
    0x00, 0x00, 0x00, 0x00,  // colour 0: black
    0xFF, 0x00, 0x00, 0x00,  // colour 1: blue (blue, green, red, reserved)
    0x00, 0x00, 0x00, 0x00,  // colour row, bottom: 0 0
    0x80, 0x00, 0x00, 0x00,  // colour row, top: 1 0
    0x40, 0x00, 0x00, 0x00,  // mask row, bottom: the second pixel is transparent
    0x00, 0x00, 0x00, 0x00,  // mask row, top: all shown
};
// clang-format on

// A 4 x 4 image of 32 bits per pixel whose pixel (x, y) is 0x80 alpha and blue y * 4 + x.
std::vector<BYTE> FourByFour(BYTE alpha = 0x80) {
  std::vector<BYTE> bytes = {0x28, 0, 0, 0, 4, 0, 0, 0, 8, 0, 0, 0, 1, 0, 32, 0};
  bytes.resize(40, 0);
  for (int y = 3; y >= 0; --y) {
    for (int x = 0; x < 4; ++x)
      bytes.insert(bytes.end(), {static_cast<BYTE>(y * 4 + x), 0, 0, alpha});
  }
  bytes.insert(bytes.end(),
               {0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // bottom left masked
  return bytes;
}

// GRPICONDIR with one entry per (size, bit count, icon number).
std::vector<BYTE> Directory(std::initializer_list<std::array<int, 3>> entries) {
  std::vector<BYTE> bytes = {0, 0, 1, 0, static_cast<BYTE>(entries.size()), 0};
  for (const auto& [size, bits, id] : entries) {
    bytes.insert(bytes.end(), {static_cast<BYTE>(size), static_cast<BYTE>(size), 0, 0, 1, 0,
                               static_cast<BYTE>(bits), 0, 0, 0, 0, 0, static_cast<BYTE>(id), 0});
  }
  return bytes;
}

class IconResourceTest : public testing::Test {
 protected:
  void Install(const std::vector<BYTE>& directory) {
    image_ = restest::EmptyImage();
    restest::AppendRecord(image_, kIcon, 1, kTwoByTwo);
    restest::AppendRecord(image_, kIcon, 2, FourByFour());
    restest::AppendRecord(image_, kGroupIcon, kAppIcon, directory);
    resources_.emplace(image_);
  }

  static HICON Load(int width, int height, UINT flags) {
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(kAppIcon),
                                         IMAGE_ICON, width, height, flags));
  }

  std::vector<BYTE> image_;
  std::optional<restest::ExecutableResources> resources_;
};

TEST_F(IconResourceTest, DecodesPaletteImageWithItsMask) {
  Install(Directory({{2, 1, 1}}));
  HICON icon = Load(0, 0, LR_DEFAULTCOLOR);
  ASSERT_NE(icon, nullptr);
  const win32::IconImage* picture = win32::IconImageOf(icon);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, 2u);
  EXPECT_EQ(picture->height, 2u);
  EXPECT_EQ(picture->pixels,
            (std::vector<std::uint32_t>{0xFF0000FF, 0xFF000000, 0xFF000000, 0x00000000}));
  EXPECT_TRUE(DestroyIcon(icon));
}

TEST_F(IconResourceTest, ThirtyTwoBitImageKeepsItsAlphaTopRowFirst) {
  Install(Directory({{4, 32, 2}}));
  HICON icon = Load(0, 0, 0);
  ASSERT_NE(icon, nullptr);
  const win32::IconImage* picture = win32::IconImageOf(icon);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->pixels.size(), 16u);
  for (std::uint32_t i = 0; i < 16; ++i) EXPECT_EQ(picture->pixels[i], 0x80000000u | i) << i;
  DestroyIcon(icon);
}

TEST_F(IconResourceTest, ThirtyTwoBitImageWithoutAlphaTakesTheMask) {
  image_ = restest::EmptyImage();
  restest::AppendRecord(image_, kIcon, 2, FourByFour(0x00));
  restest::AppendRecord(image_, kGroupIcon, kAppIcon, Directory({{4, 32, 2}}));
  resources_.emplace(image_);
  HICON icon = Load(0, 0, 0);
  ASSERT_NE(icon, nullptr);
  const win32::IconImage* picture = win32::IconImageOf(icon);
  EXPECT_EQ(picture->pixels[0], 0xFF000000u);   // top left shown, opaque
  EXPECT_EQ(picture->pixels[12], 0x00000000u);  // bottom left masked out
  DestroyIcon(icon);
}

TEST_F(IconResourceTest, ChoosesTheNearestSizeAndStretchesToTheSizeAsked) {
  Install(Directory({{2, 1, 1}, {4, 32, 2}}));
  struct Case {
    int width;
    int height;
    UINT flags;
    UINT expectedWidth;
    std::uint32_t firstPixel;  // tells the two images apart
  };
  const Case cases[] = {
      {2, 2, 0, 2, 0xFF0000FF},                // the 2 x 2 fits exactly
      {3, 3, 0, 3, 0x80000000},                // as near to both: the larger
      {1, 1, 0, 1, 0xFF0000FF},                // shrunk from the nearer
      {0, 0, 0, 4, 0x80000000},                // nearest to the standard size, at its own size
      {0, 0, LR_DEFAULTSIZE, 32, 0x80000000},  // the standard size
      {8, 8, 0, 8, 0x80000000},                // stretched from the larger
  };
  for (const Case& c : cases) {
    HICON icon = Load(c.width, c.height, c.flags);
    ASSERT_NE(icon, nullptr) << c.width;
    const win32::IconImage* picture = win32::IconImageOf(icon);
    EXPECT_EQ(picture->width, c.expectedWidth) << c.width;
    EXPECT_EQ(picture->height, c.expectedWidth) << c.width;
    EXPECT_EQ(picture->pixels[0], c.firstPixel) << c.width;
    EXPECT_TRUE(DestroyIcon(icon));
  }
}

TEST_F(IconResourceTest, StretchingRepeatsEveryPixel) {
  Install(Directory({{2, 1, 1}}));
  HICON icon = Load(4, 4, 0);
  ASSERT_NE(icon, nullptr);
  const win32::IconImage* picture = win32::IconImageOf(icon);
  EXPECT_EQ(picture->pixels,
            (std::vector<std::uint32_t>{0xFF0000FF, 0xFF0000FF, 0xFF000000, 0xFF000000,  //
                                        0xFF0000FF, 0xFF0000FF, 0xFF000000, 0xFF000000,  //
                                        0xFF000000, 0xFF000000, 0x00000000, 0x00000000,  //
                                        0xFF000000, 0xFF000000, 0x00000000, 0x00000000}));
  DestroyIcon(icon);
}

TEST_F(IconResourceTest, SharedIconsAreOneHandleOwnedOnesEachTheirOwn) {
  Install(Directory({{2, 1, 1}}));
  HICON shared = Load(2, 2, LR_SHARED);
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(Load(2, 2, LR_SHARED), shared);
  EXPECT_NE(Load(4, 4, LR_SHARED), shared);  // another size is another icon
  EXPECT_TRUE(DestroyIcon(shared));          // a shared icon stays
  EXPECT_NE(win32::IconImageOf(shared), nullptr);

  HICON first = Load(2, 2, 0);
  HICON second = Load(2, 2, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_NE(first, shared);
  EXPECT_TRUE(DestroyIcon(first));
  EXPECT_EQ(win32::IconImageOf(first), nullptr);
  SetLastError(0);
  EXPECT_FALSE(DestroyIcon(first));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_ICON_HANDLE));
  EXPECT_TRUE(DestroyIcon(second));
}

TEST_F(IconResourceTest, DamagedIconsFailTheLoad) {
  auto cut = [](std::vector<BYTE> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
  };
  auto changed = [](std::vector<BYTE> bytes, std::size_t offset, BYTE value) {
    bytes[offset] = value;
    return bytes;
  };
  struct Case {
    const char* what;
    std::vector<BYTE> directory;
    std::vector<BYTE> picture;
    DWORD error;
  };
  const std::vector<BYTE> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 0};
  const Case cases[] = {
      {"a directory cut inside its entry", cut(Directory({{2, 1, 1}}), 12), kTwoByTwo,
       ERROR_RESOURCE_DATA_NOT_FOUND},
      {"a cursor directory", changed(Directory({{2, 1, 1}}), 2, 2), kTwoByTwo,
       ERROR_RESOURCE_DATA_NOT_FOUND},
      {"a directory without entries", {0, 0, 1, 0, 0, 0}, kTwoByTwo, ERROR_RESOURCE_DATA_NOT_FOUND},
      {"an entry naming no image", Directory({{2, 1, 9}}), kTwoByTwo,
       ERROR_RESOURCE_NAME_NOT_FOUND},
      {"an image without its mask", Directory({{2, 1, 1}}), cut(kTwoByTwo, 56),
       ERROR_RESOURCE_DATA_NOT_FOUND},
      {"an image of 3 bits per pixel", Directory({{2, 1, 1}}), changed(kTwoByTwo, 14, 3),
       ERROR_RESOURCE_DATA_NOT_FOUND},
      {"a compressed image", Directory({{2, 1, 1}}), changed(kTwoByTwo, 16, 1),
       ERROR_RESOURCE_DATA_NOT_FOUND},
      {"a palette larger than the depth", Directory({{2, 1, 1}}), changed(kTwoByTwo, 32, 3),
       ERROR_RESOURCE_DATA_NOT_FOUND},
      {"a PNG image", Directory({{2, 1, 1}}), png, ERROR_RESOURCE_DATA_NOT_FOUND},
  };
  for (const Case& c : cases) {
    image_ = restest::EmptyImage();
    restest::AppendRecord(image_, kIcon, 1, c.picture);
    restest::AppendRecord(image_, kGroupIcon, kAppIcon, c.directory);
    resources_.emplace(image_);
    SetLastError(0);
    EXPECT_EQ(Load(0, 0, 0), nullptr) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
}

TEST_F(IconResourceTest, OnlyIconsOfModulesAreLoaded) {
  Install(Directory({{2, 1, 1}}));
  HMODULE self = GetModuleHandleW(nullptr);
  struct Case {
    const char* what;
    HINSTANCE instance;
    LPCWSTR name;
    UINT type;
    UINT flags;
    DWORD error;
  };
  const Case cases[] = {
      {"a standard icon", nullptr, MAKEINTRESOURCEW(kAppIcon), IMAGE_ICON, 0,
       ERROR_RESOURCE_NAME_NOT_FOUND},
      {"an icon the module lacks", self, MAKEINTRESOURCEW(5), IMAGE_ICON, 0,
       ERROR_RESOURCE_NAME_NOT_FOUND},
      {"a bitmap", self, MAKEINTRESOURCEW(kAppIcon), IMAGE_BITMAP, 0, ERROR_NOT_SUPPORTED},
      {"an icon from a file", self, _T("app.ico"), IMAGE_ICON, LR_LOADFROMFILE,
       ERROR_NOT_SUPPORTED},
  };
  for (const Case& c : cases) {
    SetLastError(0);
    EXPECT_EQ(LoadImageW(c.instance, c.name, c.type, 0, 0, c.flags), nullptr) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
  EXPECT_NE(LoadIconW(self, _T("#1")), nullptr);
  EXPECT_EQ(LoadIconW(self, _T("#1")), LoadIconW(self, MAKEINTRESOURCEW(kAppIcon)));
}

}  // namespace
