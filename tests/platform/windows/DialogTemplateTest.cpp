// The dialog template reader: both layouts field by field from golden bytes, and every
// truncation and lying count refused.
#include <gtest/gtest.h>

#include <vector>

#include "platform/linux/DialogTemplate.h"
#include "platform/linux/DialogTemplateWriter.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"

namespace {

using win32::ParseDialogTemplate;

// Little-endian words, as a resource compiler writes them.
std::vector<BYTE> Words(std::initializer_list<unsigned> words) {
  std::vector<BYTE> bytes;
  for (unsigned word : words) {
    bytes.push_back(static_cast<BYTE>(word & 0xFF));
    bytes.push_back(static_cast<BYTE>(word >> 8));
  }
  return bytes;
}

const std::vector<BYTE> kPlainTemplate = Words({
    0x00C0, 0x80C0,  // style: WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT
    0x0000, 0x0000,  // extended style
    0x0001,          // one item
    10, 20, 150, 80, // x, y, cx, cy
    0x0000,          // no menu
    0x0000,          // the dialog class
    'S', 'h', 0,     // title "Sh"
    8,               // 8 points
    'M', 'S', 0,     // typeface "MS": the item starts on a 32-bit boundary already
    0x0001, 0x5001,  // item style: WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON
    0x0000, 0x0000,  // item extended style
    7, 60, 50, 14,   // item x, y, cx, cy
    1,               // id IDOK
    0xFFFF, 0x0080,  // class: Button
    'O', 'K', 0,     // title "OK"
    0x0000,          // no creation data
});

const std::vector<BYTE> kExtendedTemplate = Words({
    0x0001, 0xFFFF,  // version 1, extended signature
    0x1234, 0x0002,  // help id 0x21234
    0x0000, 0x0001,  // extended style WS_EX_CONTROLPARENT
    0x0040, 0x4000,  // style: WS_CHILD | DS_SETFONT
    0x0001,          // one item
    0, 0, 100, 50,   // x, y, cx, cy
    0x0000,          // no menu
    0x0000,          // the dialog class
    0x0000,          // no title
    9, 700, 0x0101,  // 9 points, bold, italic, character set 1
    'T', 0,          // typeface "T"
    0x0000,          // padding
    0x0063, 0x0000,  // item help id 99
    0x0200, 0x0000,  // item extended style WS_EX_CLIENTEDGE
    0x0080, 0x5081,  // item style: WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL
    4, 5, 60, 12,    // item x, y, cx, cy
    0x2797, 0x0000,  // id 10135
    'M', 'y', 0,     // class "My"
    0xFFFF, 0x0065,  // title: ordinal 101
    0x0004, 0xBEEF,  // creation data: 4 bytes with the size word
});

TEST(DialogTemplateTest, ReadsThePlainLayout) {
  auto parsed = ParseDialogTemplate(kPlainTemplate);
  ASSERT_TRUE(parsed);
  EXPECT_FALSE(parsed->extended);
  EXPECT_EQ(parsed->style, WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT);
  EXPECT_EQ(parsed->x, 10);
  EXPECT_EQ(parsed->cy, 80);
  EXPECT_EQ(parsed->title, u"Sh");
  EXPECT_TRUE(parsed->hasFont);
  EXPECT_EQ(parsed->pointSize, 8);
  EXPECT_EQ(parsed->typeface, u"MS");
  ASSERT_EQ(parsed->items.size(), 1u);
  const auto& item = parsed->items[0];
  EXPECT_EQ(item.style, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON);
  EXPECT_EQ(item.id, 1u);
  EXPECT_EQ(win32::ItemClassName(item.windowClass), u"Button");
  EXPECT_EQ(item.title.text, u"OK");
  EXPECT_TRUE(item.creationData.empty());
}

TEST(DialogTemplateTest, ReadsTheExtendedLayout) {
  auto parsed = ParseDialogTemplate(kExtendedTemplate);
  ASSERT_TRUE(parsed);
  EXPECT_TRUE(parsed->extended);
  EXPECT_EQ(parsed->helpId, 0x21234u);
  EXPECT_EQ(parsed->exStyle, WS_EX_CONTROLPARENT);
  EXPECT_EQ(parsed->style, WS_CHILD | DS_SETFONT);
  EXPECT_TRUE(parsed->title.empty());
  EXPECT_EQ(parsed->pointSize, 9);
  EXPECT_EQ(parsed->weight, 700);
  EXPECT_EQ(parsed->italic, 1);
  EXPECT_EQ(parsed->charSet, 1);
  EXPECT_EQ(parsed->typeface, u"T");
  ASSERT_EQ(parsed->items.size(), 1u);
  const auto& item = parsed->items[0];
  EXPECT_EQ(item.helpId, 99u);
  EXPECT_EQ(item.exStyle, WS_EX_CLIENTEDGE);
  EXPECT_EQ(item.id, 10135u);
  EXPECT_EQ(win32::ItemClassName(item.windowClass), u"My");
  EXPECT_TRUE(item.title.isOrdinal);
  EXPECT_EQ(item.title.ordinal, 101);
  EXPECT_EQ(item.creationData, (std::vector<BYTE>{0x04, 0x00, 0xEF, 0xBE}));
}

TEST(DialogTemplateTest, EveryTruncationIsRefused) {
  for (const auto* bytes : {&kPlainTemplate, &kExtendedTemplate}) {
    ASSERT_TRUE(ParseDialogTemplate(*bytes));
    for (std::size_t length = 0; length < bytes->size(); ++length) {
      // The last item's padding-free end is the only place a shorter read could still be whole.
      EXPECT_FALSE(ParseDialogTemplate(std::span<const BYTE>(bytes->data(), length))) << "length " << length;
    }
  }
}

TEST(DialogTemplateTest, AnItemCountBeyondTheBytesIsRefused) {
  std::vector<BYTE> lying = kPlainTemplate;
  lying[8] = 0xFF;  // 255 items in a template with room for one
  EXPECT_FALSE(ParseDialogTemplate(lying));
  lying[8] = 0x02;  // two: the second runs past the end
  EXPECT_FALSE(ParseDialogTemplate(lying));
}

TEST(DialogTemplateTest, TheWriterWritesWhatTheReaderReads) {
  for (bool extended : {false, true}) {
    win32::DialogTemplateWriter writer({WS_POPUP | DS_SETFONT, 0, 1, 2, 3, 4, u"Title", 8, u"MS Shell Dlg", 5}, extended);
    writer.Add({WS_CHILD | SS_LEFT, 0, 1, 1, 10, 8, 0xFFFF, {}, 0x0082, u"Text", 6});
    writer.Add({WS_CHILD | WS_TABSTOP, 0, 1, 10, 10, 8, 1002, u"ComboBox", 0, u"", 7});
    auto parsed = ParseDialogTemplate(writer.bytes());
    ASSERT_TRUE(parsed) << extended;
    EXPECT_EQ(parsed->title, u"Title");
    ASSERT_EQ(parsed->items.size(), 2u);
    EXPECT_EQ(parsed->items[0].id, 0xFFFFu);
    EXPECT_EQ(parsed->items[0].title.text, u"Text");
    EXPECT_EQ(win32::ItemClassName(parsed->items[1].windowClass), u"ComboBox");
    EXPECT_EQ(parsed->items[1].helpId, extended ? 7u : 0u);
  }
}

}  // namespace
