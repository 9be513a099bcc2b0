// The dialog template reader on golden bytes of both forms, field by field, and on every
// truncated prefix of them, which must fail rather than read past the end.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "platform/linux/DialogTemplate.h"
#include "platform/win32/Window.h"

namespace {

using win32::DialogTemplate;
using win32::ReadDialogTemplate;

// clang-format off
constexpr BYTE kExtended[] = {
    0x01, 0x00,              // dlgVer 1
    0xFF, 0xFF,              // signature: DLGTEMPLATEEX
    0x11, 0x00, 0x00, 0x00,  // helpID 0x11
    0x00, 0x04, 0x00, 0x00,  // exStyle WS_EX_CONTEXTHELP
    0xC0, 0x00, 0xC8, 0x80,  // style WS_POPUP|WS_CAPTION|WS_SYSMENU|DS_MODALFRAME|DS_SETFONT
    0x02, 0x00,              // cDlgItems 2
    0x0A, 0x00,              // x 10
    0x14, 0x00,              // y 20
    0x64, 0x00,              // cx 100
    0x32, 0x00,              // cy 50
    0xFF, 0xFF, 0x6C, 0x00,  // menu: resource 108
    0x00, 0x00,              // windowClass: the standard dialog class
    'H', 0, 'i', 0, 0, 0,    // title "Hi"
    0x08, 0x00,              // pointsize 8
    0x90, 0x01,              // weight 400
    0x00,                    // italic no
    0x01,                    // charset DEFAULT_CHARSET
    'M', 0, 'S', 0, 0, 0,    // typeface "MS"
    0x00, 0x00,              // padding to the first item's DWORD

    // @52: a default push button.
    0x00, 0x00, 0x00, 0x00,  // helpID 0
    0x00, 0x00, 0x00, 0x00,  // exStyle 0
    0x01, 0x00, 0x01, 0x50,  // style WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON
    0x05, 0x00,              // x 5
    0x06, 0x00,              // y 6
    0x28, 0x00,              // cx 40
    0x0E, 0x00,              // cy 14
    0x01, 0x00, 0x00, 0x00,  // id IDOK
    0xFF, 0xFF, 0x80, 0x00,  // windowClass: the Button atom
    'O', 0, 'K', 0, 0, 0,    // title "OK"
    0x00, 0x00,              // extraCount 0

    // @88: a control of a named class, titled by a resource number, with creation data.
    0x78, 0x56, 0x34, 0x12,  // helpID 0x12345678
    0x00, 0x02, 0x00, 0x00,  // exStyle WS_EX_CLIENTEDGE
    0x00, 0x00, 0x01, 0x50,  // style WS_CHILD | WS_VISIBLE | WS_TABSTOP
    0x05, 0x00,              // x 5
    0x19, 0x00,              // y 25
    0x5A, 0x00,              // cx 90
    0xF6, 0xFF,              // cy -10
    0xFF, 0xFF, 0xFF, 0xFF,  // id IDC_STATIC
    'L', 0, 'v', 0, 0, 0,    // windowClass "Lv"
    0xFF, 0xFF, 0x28, 0x23,  // title: resource 9000
    0x03, 0x00,              // extraCount 3
    0xAA, 0xBB, 0xCC,        // creation data
};

constexpr BYTE kPlain[] = {
    0x40, 0x00, 0xC8, 0x80,  // style WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT
    0x00, 0x00, 0x00, 0x00,  // dwExtendedStyle 0
    0x01, 0x00,              // cdit 1
    0x00, 0x00,              // x 0
    0x00, 0x00,              // y 0
    0x3C, 0x00,              // cx 60
    0x1E, 0x00,              // cy 30
    0x00, 0x00,              // menu: none
    0x00, 0x00,              // class: the standard dialog class
    'T', 0, 0, 0,            // title "T"
    0x09, 0x00,              // pointsize 9
    'A', 0, 0, 0,            // typeface "A"

    // @32: an edit control.
    0x80, 0x00, 0x81, 0x50,  // style WS_CHILD|WS_VISIBLE|WS_BORDER|WS_TABSTOP|ES_AUTOHSCROLL
    0x00, 0x00, 0x00, 0x00,  // dwExtendedStyle 0
    0x04, 0x00,              // x 4
    0x05, 0x00,              // y 5
    0x32, 0x00,              // cx 50
    0x0C, 0x00,              // cy 12
    0x65, 0x00,              // id 101
    0xFF, 0xFF, 0x81, 0x00,  // class: the Edit atom
    0x00, 0x00,              // title: empty
    0x04, 0x00,              // creation data: 4 bytes, this WORD included
    0x01, 0x02,
};
// clang-format on

TEST(DialogTemplateReader, ReadsTheExtendedForm) {
  auto dialog = ReadDialogTemplate(kExtended);
  ASSERT_TRUE(dialog.has_value());
  EXPECT_TRUE(dialog->extended);
  EXPECT_EQ(dialog->helpId, 0x11u);
  EXPECT_EQ(dialog->exStyle, 0x400u);
  EXPECT_EQ(dialog->style, 0x80C800C0u);
  EXPECT_EQ(dialog->x, 10);
  EXPECT_EQ(dialog->y, 20);
  EXPECT_EQ(dialog->cx, 100);
  EXPECT_EQ(dialog->cy, 50);
  EXPECT_EQ(dialog->menu.ordinal, 108);
  EXPECT_TRUE(dialog->windowClass.IsNone());
  EXPECT_EQ(dialog->title, _T("Hi"));
  ASSERT_TRUE(dialog->font.has_value());
  EXPECT_EQ(dialog->font->pointSize, 8);
  EXPECT_EQ(dialog->font->weight, 400);
  EXPECT_EQ(dialog->font->italic, 0);
  EXPECT_EQ(dialog->font->charset, 1);
  EXPECT_EQ(dialog->font->typeface, _T("MS"));
  ASSERT_EQ(dialog->items.size(), 2u);

  const win32::DialogItemTemplate& button = dialog->items[0];
  EXPECT_EQ(button.style, WS_CHILD | WS_VISIBLE | WS_TABSTOP | 0x1u);
  EXPECT_EQ(button.x, 5);
  EXPECT_EQ(button.y, 6);
  EXPECT_EQ(button.cx, 40);
  EXPECT_EQ(button.cy, 14);
  EXPECT_EQ(button.id, 1u);
  EXPECT_EQ(win32::DialogItemClassName(button.windowClass), _T("Button"));
  EXPECT_EQ(button.title.text, _T("OK"));
  EXPECT_TRUE(button.creationData.empty());

  const win32::DialogItemTemplate& custom = dialog->items[1];
  EXPECT_EQ(custom.helpId, 0x12345678u);
  EXPECT_EQ(custom.exStyle, 0x200u);
  EXPECT_EQ(custom.cy, -10);
  EXPECT_EQ(custom.id, 0xFFFFFFFFu);
  EXPECT_EQ(win32::DialogItemClassName(custom.windowClass), _T("Lv"));
  EXPECT_EQ(custom.title.ordinal, 9000);
  EXPECT_EQ(custom.creationData, (std::vector<BYTE>{0xAA, 0xBB, 0xCC}));
}

TEST(DialogTemplateReader, ReadsThePlainForm) {
  auto dialog = ReadDialogTemplate(kPlain);
  ASSERT_TRUE(dialog.has_value());
  EXPECT_FALSE(dialog->extended);
  EXPECT_EQ(dialog->style, 0x80C80040u);
  EXPECT_EQ(dialog->cx, 60);
  EXPECT_EQ(dialog->cy, 30);
  EXPECT_TRUE(dialog->menu.IsNone());
  EXPECT_EQ(dialog->title, _T("T"));
  ASSERT_TRUE(dialog->font.has_value());
  EXPECT_EQ(dialog->font->pointSize, 9);
  EXPECT_EQ(dialog->font->weight, 400);  // the plain form names no weight: normal
  EXPECT_EQ(dialog->font->typeface, _T("A"));
  ASSERT_EQ(dialog->items.size(), 1u);
  const win32::DialogItemTemplate& edit = dialog->items[0];
  EXPECT_EQ(edit.style, 0x50810080u);
  EXPECT_EQ(edit.id, 101u);
  EXPECT_EQ(win32::DialogItemClassName(edit.windowClass), _T("Edit"));
  EXPECT_TRUE(edit.title.IsNone());
  EXPECT_EQ(edit.creationData, (std::vector<BYTE>{0x01, 0x02}));
}

TEST(DialogTemplateReader, WithoutSetFontThereIsNoFont) {
  std::vector<BYTE> bytes(std::begin(kPlain), std::end(kPlain));
  bytes[0] = 0x00;   // style without DS_SETFONT
  bytes[8] = 0x00;   // no items
  bytes.resize(26);  // the header ends after the title
  auto dialog = ReadDialogTemplate(bytes);
  ASSERT_TRUE(dialog.has_value());
  EXPECT_FALSE(dialog->font.has_value());
  EXPECT_TRUE(dialog->items.empty());
}

TEST(DialogTemplateReader, EveryTruncatedPrefixFails) {
  for (std::span<const BYTE> golden :
       {std::span<const BYTE>(kExtended), std::span<const BYTE>(kPlain)}) {
    for (std::size_t size = 0; size < golden.size(); ++size) {
      EXPECT_FALSE(ReadDialogTemplate(golden.first(size)).has_value())
          << "a prefix of " << size << " of " << golden.size() << " bytes";
    }
  }
}

TEST(DialogTemplateReader, ItemCountPastTheItemsFails) {
  std::vector<BYTE> bytes(std::begin(kExtended), std::end(kExtended));
  bytes[16] = 0x03;  // three items announced, two there
  EXPECT_FALSE(ReadDialogTemplate(bytes).has_value());
  std::vector<BYTE> plain(std::begin(kPlain), std::end(kPlain));
  plain[56] = 0x01;  // creation data of one byte cannot hold its own count
  EXPECT_FALSE(ReadDialogTemplate(plain).has_value());
}

}  // namespace
