// The menu template reader on golden bytes of the standard and the extended form, and on
// damaged ones: every truncated prefix, a wrong version, popups nested too deep.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "platform/linux/MenuTemplate.h"

namespace {

using win32::MenuItemTemplate;
using win32::ReadMenuTemplate;

// clang-format off
constexpr BYTE kStandard[] = {
    0x00, 0x00,                          // versionNumber 0
    0x00, 0x00,                          // offset 0: the items follow
    0x10, 0x00,                          // MF_POPUP
    '&', 0, 'F', 0, 0, 0,                //   "&F"
    0x00, 0x00, 0x64, 0x00,              //   item, id 100
    '&', 0, 'O', 0, 0, 0,                //     "&O"
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  //   MENUITEM SEPARATOR: no options, id 0, no text
    0x81, 0x00, 0x65, 0x00,              //   MF_END | MF_GRAYED, id 101
    '&', 0, 'X', 0, 0, 0,                //     "&X"
    0x80, 0x40, 0x66, 0x00,              // MF_END | MF_HELP, id 102
    '&', 0, 'H', 0, 0, 0,                //   "&H"
};

constexpr BYTE kExtended[] = {
    0x01, 0x00,              // wVersion 1
    0x04, 0x00,              // wOffset 4: the items follow the help id
    0x00, 0x00, 0x00, 0x00,  // dwHelpId 0
    // @8: a popup
    0x00, 0x00, 0x00, 0x00,  // dwType MFT_STRING
    0x00, 0x00, 0x00, 0x00,  // dwState 0
    0x10, 0x00, 0x00, 0x00,  // menuId 16
    0x01, 0x00,              // bResInfo: popup
    '&', 0, 'F', 0, 0, 0,    // "&F"
    0x55, 0x00, 0x00, 0x00,  // dwHelpId of the popup 0x55
    //   @32
    0x00, 0x00, 0x00, 0x00,  //   dwType MFT_STRING
    0x08, 0x00, 0x00, 0x00,  //   dwState MFS_CHECKED
    0xC8, 0x00, 0x00, 0x00,  //   menuId 200
    0x00, 0x00,              //   bResInfo 0
    '&', 0, 'A', 0, 0, 0,    //   "&A"
    //   @52
    0x00, 0x08, 0x00, 0x00,  //   dwType MFT_SEPARATOR
    0x00, 0x00, 0x00, 0x00,  //   dwState 0
    0x00, 0x00, 0x00, 0x00,  //   menuId 0
    0x80, 0x00,              //   bResInfo: last
    0x00, 0x00,              //   no text
    // @68
    0x00, 0x40, 0x00, 0x00,  // dwType MFT_RIGHTJUSTIFY
    0x03, 0x00, 0x00, 0x00,  // dwState MFS_GRAYED
    0xC9, 0x00, 0x00, 0x00,  // menuId 201
    0x80, 0x00,              // bResInfo: last
    '&', 0, 'B', 0, 0, 0,    // "&B"
};
// clang-format on

constexpr DWORD kGrayed = 0x3;
constexpr DWORD kChecked = 0x8;
constexpr DWORD kRightJustify = 0x4000;

TEST(MenuTemplateReader, ReadsTheStandardForm) {
  auto menu = ReadMenuTemplate(kStandard);
  ASSERT_TRUE(menu.has_value());
  EXPECT_FALSE(menu->extended);
  ASSERT_EQ(menu->items.size(), 2u);

  const MenuItemTemplate& file = menu->items[0];
  EXPECT_TRUE(file.popup);
  EXPECT_EQ(file.text, _T("&F"));
  ASSERT_EQ(file.items.size(), 3u);
  EXPECT_EQ(file.items[0].id, 100u);
  EXPECT_EQ(file.items[0].text, _T("&O"));
  EXPECT_EQ(file.items[0].type, 0u);
  EXPECT_EQ(file.items[1].type, win32::kMenuSeparatorType);
  EXPECT_EQ(file.items[2].id, 101u);
  EXPECT_EQ(file.items[2].state & kGrayed, 0x1u);  // MF_GRAYED alone

  const MenuItemTemplate& help = menu->items[1];
  EXPECT_FALSE(help.popup);
  EXPECT_EQ(help.id, 102u);
  EXPECT_EQ(help.type, kRightJustify);
}

TEST(MenuTemplateReader, ReadsTheExtendedForm) {
  auto menu = ReadMenuTemplate(kExtended);
  ASSERT_TRUE(menu.has_value());
  EXPECT_TRUE(menu->extended);
  ASSERT_EQ(menu->items.size(), 2u);

  const MenuItemTemplate& file = menu->items[0];
  EXPECT_TRUE(file.popup);
  EXPECT_EQ(file.id, 16u);
  EXPECT_EQ(file.helpId, 0x55u);
  ASSERT_EQ(file.items.size(), 2u);
  EXPECT_EQ(file.items[0].id, 200u);
  EXPECT_EQ(file.items[0].state, kChecked);
  EXPECT_EQ(file.items[0].text, _T("&A"));
  EXPECT_EQ(file.items[1].type, win32::kMenuSeparatorType);

  EXPECT_EQ(menu->items[1].id, 201u);
  EXPECT_EQ(menu->items[1].type, kRightJustify);
  EXPECT_EQ(menu->items[1].state, kGrayed);
  EXPECT_EQ(menu->items[1].text, _T("&B"));
}

TEST(MenuTemplateReader, EveryTruncatedPrefixFails) {
  struct Golden {
    std::span<const BYTE> bytes;
    std::size_t headerSize;  // a prefix of just the header is a menu without items
  };
  for (const Golden& golden : {Golden{kStandard, 4}, Golden{kExtended, 8}}) {
    for (std::size_t size = 0; size < golden.bytes.size(); ++size) {
      if (size == golden.headerSize) continue;
      EXPECT_FALSE(ReadMenuTemplate(golden.bytes.first(size)).has_value())
          << "a prefix of " << size << " of " << golden.bytes.size() << " bytes";
    }
  }
}

TEST(MenuTemplateReader, MenuWithoutItemsIsEmpty) {
  for (std::span<const BYTE> header :
       {std::span<const BYTE>(kStandard).first(4), std::span<const BYTE>(kExtended).first(8)}) {
    auto menu = ReadMenuTemplate(header);
    ASSERT_TRUE(menu.has_value());
    EXPECT_TRUE(menu->items.empty());
  }
}

TEST(MenuTemplateReader, UnknownVersionFails) {
  std::vector<BYTE> bytes(std::begin(kStandard), std::end(kStandard));
  bytes[0] = 0x02;
  EXPECT_FALSE(ReadMenuTemplate(bytes).has_value());
}

TEST(MenuTemplateReader, PopupsNestOnlySoDeep) {
  // Popups each holding the next one as its only item, the deepest holding one command.
  auto nested = [](int depth) {
    std::vector<BYTE> bytes = {0x00, 0x00, 0x00, 0x00};
    for (int level = 1; level < depth; ++level) {
      bytes.insert(bytes.end(), {0x90, 0x00, 'P', 0, 0, 0});  // MF_POPUP | MF_END, "P"
    }
    bytes.insert(bytes.end(), {0x80, 0x00, 0x01, 0x00, 'I', 0, 0, 0});  // MF_END, id 1, "I"
    return bytes;
  };
  EXPECT_TRUE(ReadMenuTemplate(nested(win32::kMenuTemplateMaxDepth)).has_value());
  EXPECT_FALSE(ReadMenuTemplate(nested(win32::kMenuTemplateMaxDepth + 1)).has_value());
}

}  // namespace
