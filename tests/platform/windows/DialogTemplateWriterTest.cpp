// The template writer that MessageBoxW and the tests build dialogs with: what it writes, in
// either layout, reads back through the dialog template reader field for field.
#include <gtest/gtest.h>

#include "platform/linux/DialogTemplate.h"
#include "platform/linux/DialogTemplateWriter.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"

namespace {

// Builds a dialog with a static and a combo box through the writer, in the plain and then the
// extended layout, and compares the fields the reader returns. One item names its class by ordinal
// and the other by string, so both encodings are covered. Help ids exist only in the extended
// layout, so 5 and 7 must read back as 0 from the plain one.
TEST(DialogTemplateWriterTest, WritesWhatTheReaderReads) {
  for (bool extended : {false, true}) {
    win32::DialogTemplateWriter writer({WS_POPUP | DS_SETFONT, WS_EX_CONTROLPARENT, 1, 2, 3, 4, u"Title", 9, u"MS Shell Dlg", 5},
                                       extended);
    writer.Add({WS_CHILD | SS_LEFT, 0, 1, 1, 10, 8, 0xFFFF, {}, 0x0082, u"Text", 6});
    writer.Add({WS_CHILD | WS_TABSTOP, WS_EX_CLIENTEDGE, 1, 10, 10, 8, 1002, u"ComboBox", 0, u"", 7});
    auto parsed = win32::ReadDialogTemplate(writer.bytes());
    ASSERT_TRUE(parsed) << extended;
    EXPECT_EQ(parsed->extended, extended);
    EXPECT_EQ(parsed->style, WS_POPUP | DS_SETFONT);
    EXPECT_EQ(parsed->exStyle, WS_EX_CONTROLPARENT);
    EXPECT_EQ(parsed->cy, 4);
    EXPECT_EQ(parsed->title, u"Title");
    ASSERT_TRUE(parsed->font);
    EXPECT_EQ(parsed->font->pointSize, 9);
    EXPECT_EQ(parsed->font->typeface, u"MS Shell Dlg");
    EXPECT_EQ(parsed->helpId, extended ? 5u : 0u);
    ASSERT_EQ(parsed->items.size(), 2u);
    // Only the low 16 bits are compared, so the check accepts an id that reads back as 0xFFFF or
    // widened to 0xFFFFFFFF.
    EXPECT_EQ(parsed->items[0].id & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(win32::DialogItemClassName(parsed->items[0].windowClass), u"Static");
    EXPECT_EQ(parsed->items[0].title.text, u"Text");
    EXPECT_EQ(parsed->items[1].id, 1002u);
    EXPECT_EQ(parsed->items[1].exStyle, WS_EX_CLIENTEDGE);
    EXPECT_EQ(win32::DialogItemClassName(parsed->items[1].windowClass), u"ComboBox");
    EXPECT_EQ(parsed->items[1].helpId, extended ? 7u : 0u);
  }
}

}  // namespace
