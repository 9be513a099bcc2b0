// The print share page's two browses, each dialog driven through the headless presenter as a
// person drives it: the output queue pick of the program-call helpers, listed from the host and
// picked into the queue fields, and the printer file browse into the printer file fields.
// Cancelling either changes nothing; a pick that cannot reach the host is shown.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/CommCtrl.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Window.h"
#include "tests/module/pages/PrintPageFixture.h"
#include "tests/support/ListViewText.h"

namespace printpage {
namespace {

using testing::IsEmpty;
using testsupport::ListCellText;
using testsupport::ListRowCount;
using testing::UnorderedElementsAre;

constexpr int kPrinterFileList = 10183;
constexpr int kPrinterFileFill = 10185;
constexpr UINT kCannotListQueues = 10306;

std::u16string WithoutTrailingBlanks(std::u16string text) {
  while (!text.empty() && text.back() == u' ') text.pop_back();
  return text;
}

// The pick's rows as LIBRARY/QUEUE.
std::vector<std::u16string> QueueRows(HWND pick) {
  HWND list = GetDlgItem(pick, kPickList);
  std::vector<std::u16string> rows;
  for (int row = 0; row < ListRowCount(list); ++row) {
    rows.push_back(ListCellText(list, row, 1) + u"/" + ListCellText(list, row, 0));
  }
  return rows;
}

int RowOfQueue(HWND pick, const std::u16string& queue) {
  HWND list = GetDlgItem(pick, kPickList);
  for (int row = 0; row < ListRowCount(list); ++row) {
    if (ListCellText(list, row, 0) == queue) return row;
  }
  return -1;
}

class PrintSharePageBrowseTest : public PrintPageTest {};

TEST_F(PrintSharePageBrowseTest, TheQueuePickedIsShownAndSent) {
  AddPage(u"DEMO", 1);
  Then([&](HWND sheet) { ASSERT_TRUE(Hands::Click(Control(sheet, kQueueBrowse))); });
  Then([&](HWND pick) {
    // It lists with the library list and every name as soon as it opens.
    EXPECT_THAT(QueueRows(pick), UnorderedElementsAre(u"QUSRSYS/PRT01", u"QGPL/LASERQ",
                                                      u"QGPL/LABELQ", u"QGPL/QPRINT",
                                                      u"PRTLIB/COLORQ"));
    EXPECT_EQ(Caption(pick), String(10305, _T("Demo")).GetString());
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(pick, IDOK)));
    const int row = RowOfQueue(pick, u"LASERQ");
    ASSERT_GE(row, 0);
    ASSERT_TRUE(Hands::SelectListRow(GetDlgItem(pick, kPickList), row));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(pick, IDOK)));
    ASSERT_TRUE(Hands::PressButton(pick, IDOK));
  });
  Then([&](HWND sheet) {
    // The name as the pick hands it over: its 10 characters, blank-padded.
    EXPECT_EQ(Text(sheet, kQueueName), u"LASERQ    ");
    EXPECT_EQ(Text(sheet, kQueueLibrary), u"QGPL");
    Type(sheet, kShareName, u"PICKED");
    ASSERT_TRUE(Sheet::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);
  const simhost::ShareRecord stored = StoredShare("DEMO", "PICKED");
  EXPECT_EQ(stored.outputQueue, "LASERQ");
  EXPECT_EQ(stored.outputQueueLibrary, "QGPL");
  EXPECT_THAT(Boxes(), IsEmpty());
}

// What is typed is listed in the host's upper case; a library the host does not know is
// warned about and lists nothing.
TEST_F(PrintSharePageBrowseTest, ThePickListsTheLibraryAndNameTyped) {
  AddPage(u"DEMO", 1);
  Then([&](HWND sheet) { ASSERT_TRUE(Hands::Click(Control(sheet, kQueueBrowse))); });
  Then([&](HWND pick) {
    ASSERT_TRUE(Hands::ReplaceText(GetDlgItem(pick, kPickLibrary), u"qgpl"));
    ASSERT_TRUE(Hands::ReplaceText(GetDlgItem(pick, kPickName), u"la*"));
    ASSERT_TRUE(Hands::PressButton(pick, kPickFill));
    EXPECT_THAT(QueueRows(pick), UnorderedElementsAre(u"QGPL/LASERQ", u"QGPL/LABELQ"));
    ASSERT_TRUE(Hands::ReplaceText(GetDlgItem(pick, kPickLibrary), u"NOLIB"));
    ASSERT_TRUE(Hands::ReplaceText(GetDlgItem(pick, kPickName), u"*ALL"));
    ASSERT_TRUE(Hands::PressButton(pick, kPickFill));
    EXPECT_THAT(QueueRows(pick), IsEmpty());
    ASSERT_TRUE(Hands::PressButton(pick, IDCANCEL));
  });
  Then([&](HWND sheet) {
    EXPECT_EQ(Text(sheet, kQueueName), u"");
    EXPECT_EQ(Text(sheet, kQueueLibrary), u"");
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
  const std::vector<std::u16string> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  const CString format = String(kCannotListQueues);
  const CString refused = format.Left(format.Find(_T("%1"))) + _T("NOLIB");
  EXPECT_TRUE(boxes[0].starts_with(refused.GetString())) << CString(boxes[0].c_str()).ToUtf8();
}

TEST_F(PrintSharePageBrowseTest, ACancelledPickKeepsWhatWasTyped) {
  AddPage(u"DEMO", 1);
  Then([&](HWND sheet) {
    Type(sheet, kQueueName, u"MINE");
    Type(sheet, kQueueLibrary, u"MYLIB");
    ASSERT_TRUE(Hands::Click(Control(sheet, kQueueBrowse)));
  });
  Then([&](HWND pick) {
    ASSERT_TRUE(Hands::SelectListRow(GetDlgItem(pick, kPickList), 0));
    ASSERT_TRUE(Hands::PressButton(pick, IDCANCEL));
  });
  Then([&](HWND sheet) {
    EXPECT_EQ(Text(sheet, kQueueName), u"MINE");
    EXPECT_EQ(Text(sheet, kQueueLibrary), u"MYLIB");
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_THAT(Boxes(), IsEmpty());
}

// The pick cannot reach the host: its failure is shown once, no dialog opens, and the fields
// stay as they were.
TEST_F(PrintSharePageBrowseTest, APickThatCannotReachTheHostIsShownAndChangesNothing) {
  AddPage(u"NOSUCHSYSTEM", 1);
  Then([&](HWND sheet) {
    Type(sheet, kQueueName, u"MINE");
    ASSERT_TRUE(Hands::Click(Control(sheet, kQueueBrowse)));
    EXPECT_EQ(Text(sheet, kQueueName), u"MINE");
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(PrintSharePageBrowseTest, ThePrinterFileChosenIsShownAndSent) {
  AddPage(u"DEMO", 1);
  std::u16string chosen;
  std::u16string library;
  std::u16string file;
  Then([&](HWND sheet) {
    Type(sheet, kFileName, u"TYPED");
    ASSERT_TRUE(Hands::Click(Control(sheet, kFileBrowse)));
  });
  Then([&](HWND browse) {
    ASSERT_TRUE(Hands::PressButton(browse, kPrinterFileFill));
    HWND list = GetDlgItem(browse, kPrinterFileList);
    ASSERT_GT(ListRowCount(list), 0);
    chosen = ListCellText(list, 0, 0);
    ASSERT_TRUE(Hands::SelectListRow(list, 0));
    ASSERT_TRUE(Hands::PressButton(browse, IDOK));
  });
  Then([&](HWND sheet) {
    // The row reads LIBRARY/FILE; the fields take each part without its blanks.
    const std::size_t slash = chosen.find(u'/');
    ASSERT_NE(slash, std::u16string::npos);
    library = WithoutTrailingBlanks(chosen.substr(0, slash));
    file = WithoutTrailingBlanks(chosen.substr(slash + 1));
    EXPECT_EQ(Text(sheet, kFileLibrary), library);
    EXPECT_EQ(Text(sheet, kFileName), file);
    Type(sheet, kShareName, u"FILED");
    Type(sheet, kQueueName, u"QPRINT");
    Type(sheet, kQueueLibrary, u"QGPL");
    ASSERT_TRUE(Sheet::PressOk(sheet));
  });
  EXPECT_EQ(Run(), 1);
  const simhost::ShareRecord stored = StoredShare("DEMO", "FILED");
  EXPECT_EQ(CString::FromUtf8(stored.printerFileLibrary), CString(library.c_str()));
  EXPECT_EQ(CString::FromUtf8(stored.printerFile), CString(file.c_str()));
}

TEST_F(PrintSharePageBrowseTest, ACancelledPrinterFileBrowseKeepsWhatWasTyped) {
  AddPage(u"DEMO", 1);
  Then([&](HWND sheet) {
    Type(sheet, kFileName, u"TYPED");
    Type(sheet, kFileLibrary, u"MYLIB");
    ASSERT_TRUE(Hands::Click(Control(sheet, kFileBrowse)));
  });
  Then([&](HWND browse) { ASSERT_TRUE(Hands::PressButton(browse, IDCANCEL)); });
  Then([&](HWND sheet) {
    EXPECT_EQ(Text(sheet, kFileName), u"TYPED");
    EXPECT_EQ(Text(sheet, kFileLibrary), u"MYLIB");
    ASSERT_TRUE(Sheet::PressCancel(sheet));
  });
  EXPECT_EQ(Run(), 0);
}

}  // namespace
}  // namespace printpage
