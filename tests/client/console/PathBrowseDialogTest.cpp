// The path browse dialog as the file share page shows it: HKRUNMRI.DLL as the resource source,
// the simulated host's directory tree, and a person's input through the headless driver.
// Walking down and up, Enter on a row and in the path edit, typed paths, the separator and the
// options, OK and Cancel, and a host that cannot be reached.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/console/ConsolePathBrowseDialog.h"
#include "platform/afx/ModuleState.h"
#include "platform/extras/HeadlessDriver.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Controls.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/Messages.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Window.h"
#include "tests/support/HostedModule.h"
#include "tests/support/ListViewText.h"

namespace {

using win32::HeadlessDriver;

// GetDlgItem finds the list and the path edit by these ids. They have to match the template in
// HKRUNMRI.DLL, or the helpers below get no window to work on.
constexpr int kList = 4951;
constexpr int kEdit = 4952;

std::vector<std::u16string> Rows(HWND dialog) {
  return testsupport::ListColumnTexts(GetDlgItem(dialog, kList));
}

// Gives the index of the first row with exactly this text. A missing row is recorded as a failure
// without ending the test, and the -1 goes on to the driver call.
int RowOf(HWND dialog, std::u16string_view text) {
  std::vector<std::u16string> rows = Rows(dialog);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rows[row] == text) return static_cast<int>(row);
  }
  ADD_FAILURE() << "no row " << win32::Utf16ToUtf8(text);
  return -1;
}

std::u16string TextOf(HWND window) {
  // The 512 characters include the terminator, so a longer window text is cut after 511.
  WCHAR text[512] = {};
  GetWindowTextW(window, text, 512);
  return text;
}

std::u16string PathShown(HWND dialog) { return TextOf(GetDlgItem(dialog, kEdit)); }

bool DoubleClickRow(HWND dialog, std::u16string_view text) {
  return HeadlessDriver::DoubleClickListRow(GetDlgItem(dialog, kList), RowOf(dialog, text));
}

bool SelectRow(HWND dialog, std::u16string_view text) {
  return HeadlessDriver::SelectListRow(GetDlgItem(dialog, kList), RowOf(dialog, text));
}

bool TypePath(HWND dialog, std::u16string_view path) {
  return HeadlessDriver::ReplaceText(GetDlgItem(dialog, kEdit), path);
}

// Rows are compared as whole vectors, so the order counts as well as the names. The root is the
// one listing without a ".." row.
const std::vector<std::u16string> kRootRows = {u"backup", u"data",     u"docs",   u"home", u"media",
                                               u"opt",    u"projects", u"public", u"tmp"};
// SetUp adds "new" to the simulated host; without that step each comparison with these rows fails.
const std::vector<std::u16string> kDataRows = {u"..", u"archive", u"finance", u"new", u"reports"};

// The options the file share page passes, changed where a test says.
struct Arguments {
  const char16_t* system = u"DEMO";
  const char16_t* initialPath = u"";
  const char16_t* title = u"";
  // An empty separator is not the same as this default: it makes the dialog answer with forward
  // slashes, as in "/data".
  const char16_t* separator = u"\\";
  // The position decides the meaning. As the tests below show, 1 in the first place refuses paths
  // the host does not have, in the second lists whole paths, in the fourth lists dot directories,
  // and in the fifth ends the answer with a separator. 0 in the third place makes the path edit
  // read-only.
  int options[5] = {1, 0, 1, 0, 0};
  const char16_t* filter = u"";
};

class PathBrowseDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dialog takes its template from the current resource handle, so the library is loaded and
    // made the resource source before a test builds a dialog. The handle in force before is kept
    // for TearDown.
    library_ = LoadLibraryW(
        win32::Utf8ToUtf16(std::string(SENDREL_RESOURCE_DIR_DEFAULT) + "HKRUNMRI.DLL").c_str());
    ASSERT_NE(library_, nullptr);
    savedResources_ = AfxGetResourceHandle();
    AfxSetResourceHandle(library_);
    simhost::Status status = hosted_.host().AddDirectory("DEMO", "/data/new");
    ASSERT_TRUE(status.ok()) << status.message();
  }

  void TearDown() override {
    // The saved handle goes back first. Freeing the library before that would leave the resource
    // handle naming an unloaded module.
    AfxSetResourceHandle(savedResources_);
    if (library_ != nullptr) FreeLibrary(library_);
  }

  // Runs the dialog; `steps` acts on it once it waits for input and must end it.
  INT_PTR Run(const Arguments& a, const std::function<void(HWND)>& steps, CString* path = nullptr) {
    ConsolePathBrowseDialog dialog(a.system, a.initialPath, a.title, a.separator, a.options[0],
                                   a.options[1], a.options[2], a.options[3], a.options[4],
                                   a.filter);
    // DoModal does not return until the dialog has ended, so the steps are handed over beforehand.
    // Without steps nothing is scripted, which suits the tests where no dialog may open.
    if (steps) presenter().ScriptInput(steps);
    INT_PTR result = dialog.DoModal();
    if (path != nullptr) *path = dialog.GetPath();
    // Steps left over would mean that the dialog never opened or never waited for input, and that
    // the expectations inside them never ran.
    EXPECT_EQ(presenter().PendingAnswers(), 0u);
    return result;
  }

  win32::HeadlessPresenter& presenter() { return hosted_.presenter(); }

  // Collects the texts in the order of the presenter's records, so a test can compare the complete
  // list and notices a box too many. The style of each box is checked on the way.
  std::vector<std::u16string> BoxTexts() {
    std::vector<std::u16string> texts;
    for (const win32::MessageBoxRecord& box : presenter().MessageBoxes()) {
      EXPECT_NE(box.style & MB_ICONWARNING, 0u);
      texts.push_back(box.text);
    }
    return texts;
  }

  testsupport::HostedModule hosted_{{.loadModule = false}};
  HMODULE library_ = nullptr;
  HINSTANCE savedResources_ = nullptr;
};

TEST_F(PathBrowseDialog, TheUserWalksDownAndUpAndOkAnswersTheSelectedDirectory) {
  CString path;
  // The empty braces stand for the default Arguments. An ASSERT that fails inside the steps leaves
  // only the lambda, not the test around it.
  INT_PTR result = Run({}, [](HWND dialog) {
    EXPECT_EQ(TextOf(dialog), u"Browse for Directory");  // the template's caption
    EXPECT_EQ(Rows(dialog), kRootRows);                   // no ".." at the root
    EXPECT_EQ(PathShown(dialog), u"\\");
    ASSERT_TRUE(DoubleClickRow(dialog, u"data"));
    EXPECT_EQ(Rows(dialog), kDataRows);
    EXPECT_EQ(PathShown(dialog), u"\\data");
    ASSERT_TRUE(DoubleClickRow(dialog, u"finance"));
    EXPECT_EQ(Rows(dialog), (std::vector<std::u16string>{u"..", u"invoices", u"payroll"}));
    EXPECT_EQ(PathShown(dialog), u"\\data\\finance");
    ASSERT_TRUE(DoubleClickRow(dialog, u".."));
    EXPECT_EQ(Rows(dialog), kDataRows);
    // A selection changes the path shown but does not walk: the list stays at \data while the edit
    // already names its child, and OK answers the child.
    ASSERT_TRUE(SelectRow(dialog, u"new"));
    EXPECT_EQ(PathShown(dialog), u"\\data\\new");  // what OK takes follows the selection
    HeadlessDriver::PressButton(dialog, IDOK);
  }, &path);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(path, CString(u"\\data\\new"));
  EXPECT_TRUE(presenter().MessageBoxes().empty());
}

TEST_F(PathBrowseDialog, EnterOnASelectedRowWalksIntoItAndCancelAnswersNothing) {
  // The text put in beforehand shows that a cancelled dialog hands out an empty path; if Run left
  // the variable alone, "untouched" would still be there.
  CString path = u"untouched";
  INT_PTR result = Run({}, [](HWND dialog) {
    ASSERT_TRUE(SelectRow(dialog, u"docs"));
    ASSERT_TRUE(HeadlessDriver::PressKey(VK_RETURN));
    EXPECT_EQ(Rows(dialog), (std::vector<std::u16string>{u"..", u"manuals"}));
    // Selecting ".." shows the parent's path while the list still holds the rows of \docs. Only
    // Enter walks up and fills the list with the root's rows.
    ASSERT_TRUE(SelectRow(dialog, u".."));
    EXPECT_EQ(PathShown(dialog), u"\\");
    ASSERT_TRUE(HeadlessDriver::PressKey(VK_RETURN));
    EXPECT_EQ(Rows(dialog), kRootRows);
    HeadlessDriver::PressButton(dialog, IDCANCEL);
  }, &path);
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_TRUE(path.IsEmpty());
}

TEST_F(PathBrowseDialog, APathTypedWithEnterIsWalkedToAndOneTypedWithOkIsTaken) {
  CString path;
  ASSERT_EQ(Run({}, [](HWND dialog) {
    // Forward slashes are understood in typed text, and the walk rewrites the path with the
    // dialog's own separator. A directory without children lists ".." alone.
    ASSERT_TRUE(TypePath(dialog, u"/data/reports/2025"));
    ASSERT_TRUE(HeadlessDriver::PressKey(VK_RETURN));
    EXPECT_EQ(Rows(dialog), std::vector<std::u16string>{u".."});
    EXPECT_EQ(PathShown(dialog), u"\\data\\reports\\2025");
    HeadlessDriver::PressButton(dialog, IDOK);
  }, &path), IDOK);
  EXPECT_EQ(path, CString(u"\\data\\reports\\2025"));

  // Here no Enter comes before OK, so the typed path has to be read from the edit and not from the
  // last directory walked to.
  ASSERT_EQ(Run({}, [](HWND dialog) {
    ASSERT_TRUE(TypePath(dialog, u"\\docs\\manuals\\setup"));
    HeadlessDriver::PressButton(dialog, IDOK);
  }, &path), IDOK);
  EXPECT_EQ(path, CString(u"\\docs\\manuals\\setup"));
}

TEST_F(PathBrowseDialog, TypedPathsTheHostDoesNotHaveOrThatAreNoPathsAreReportedAndKeepTheDialog) {
  // Three refusals give three boxes: Enter on a missing path, OK on a missing path, and OK on a
  // text without a leading separator. None of them ends the dialog, so Cancel is still needed. The
  // first path is typed with slashes, yet the box names it with backslashes.
  ASSERT_EQ(Run({}, [](HWND dialog) {
    ASSERT_TRUE(DoubleClickRow(dialog, u"data"));
    ASSERT_TRUE(TypePath(dialog, u"/data/missing"));
    ASSERT_TRUE(HeadlessDriver::PressKey(VK_RETURN));
    EXPECT_EQ(Rows(dialog), kDataRows);  // still where it was
    ASSERT_TRUE(TypePath(dialog, u"\\data\\missing"));
    HeadlessDriver::PressButton(dialog, IDOK);
    ASSERT_TRUE(TypePath(dialog, u"data"));
    HeadlessDriver::PressButton(dialog, IDOK);
    HeadlessDriver::PressButton(dialog, IDCANCEL);
  }), IDCANCEL);
  EXPECT_EQ(BoxTexts(), (std::vector<std::u16string>{
                            u"The directory \\data\\missing does not exist on host system DEMO.",
                            u"The directory \\data\\missing does not exist on host system DEMO.",
                            u"data is not a directory path. Type a path that begins with \\."}));
}

TEST_F(PathBrowseDialog, TheOptionsAndTextsShapeWhatIsListedAndAnswered) {
  // The extra directory exists for every case below. The cases that expect kDataRows therefore
  // also prove that dot directories stay hidden unless the fourth option asks for them.
  ASSERT_TRUE(hosted_.host().AddDirectory("DEMO", "/data/.snapshot").ok());
  struct Case {
    const char* what;
    Arguments arguments;
    std::vector<std::u16string> dataRows;
    std::u16string answer;  // after walking into data and pressing OK
    // The text of the root row to walk into. It differs only where rows carry whole paths, since
    // RowOf compares the complete text and would not find "data" there.
    const char16_t* dataRow = u"data";
  } cases[] = {
      {"the page's call", {}, kDataRows, u"\\data"},
      {"forward slashes and a trailing one",
       {.separator = u"/", .options = {1, 0, 1, 0, 1}}, kDataRows, u"/data/"},
      {"empty separator", {.separator = u""}, kDataRows, u"/data"},
      {"whole paths in rows",
       {.options = {1, 1, 1, 0, 0}},
       {u"..", u"\\data\\archive", u"\\data\\finance", u"\\data\\new", u"\\data\\reports"},
       u"\\data",
       u"\\data"},
      {"dot directories",
       {.options = {1, 0, 1, 1, 0}},
       {u"..", u".snapshot", u"archive", u"finance", u"new", u"reports"},
       u"\\data"},
      {"filter", {.filter = u"*A*"}, {u"..", u"archive", u"finance"}, u"\\data"},
  };
  // The filter case depends on both listings. "*A*" lets "data" through at the root regardless of
  // case, then keeps "archive" and "finance" and drops "new" and "reports". The ".." row stays
  // although it does not match, and ".snapshot" stays hidden although it holds an "a".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CString path;
    const std::vector<std::u16string>& rows = c.dataRows;
    const char16_t* dataRow = c.dataRow;
    // The rows may be captured by reference because Run returns only after the dialog has ended,
    // within the same round of the loop.
    ASSERT_EQ(Run(c.arguments, [&rows, dataRow](HWND dialog) {
      ASSERT_TRUE(DoubleClickRow(dialog, dataRow));
      EXPECT_EQ(Rows(dialog), rows);
      HeadlessDriver::PressButton(dialog, IDOK);
    }, &path), IDOK);
    EXPECT_EQ(path, CString(c.answer.c_str()));
  }
}

TEST_F(PathBrowseDialog, TitleReadOnlyEditAndPathsTheHostNeedNotHave) {
  // With 0 as the first option, OK takes a path without asking for its existence: /brand/new is
  // answered in backslashes and no box appears. The third option stays 1 so that the edit accepts
  // the typing.
  Arguments lenient{.title = u"Share path on DEMO", .options = {0, 0, 1, 0, 0}};
  CString path;
  ASSERT_EQ(Run(lenient, [](HWND dialog) {
    EXPECT_EQ(TextOf(dialog), u"Share path on DEMO");
    ASSERT_TRUE(TypePath(dialog, u"/brand/new"));
    HeadlessDriver::PressButton(dialog, IDOK);
  }, &path), IDOK);
  EXPECT_EQ(path, CString(u"\\brand\\new"));
  EXPECT_TRUE(presenter().MessageBoxes().empty());

  // With the third option 0 the edit ignores typed characters, so the path stays at the root and
  // OK answers it. Rows remain the way to choose a directory.
  Arguments showOnly{.options = {1, 0, 0, 0, 0}};
  ASSERT_EQ(Run(showOnly, [](HWND dialog) {
    HWND edit = GetDlgItem(dialog, kEdit);
    EXPECT_NE(static_cast<DWORD>(GetWindowLongW(edit, GWL_STYLE)) & ES_READONLY, 0u);
    HeadlessDriver::TypeText(edit, u"zzz");
    EXPECT_EQ(PathShown(dialog), u"\\");
    HeadlessDriver::PressButton(dialog, IDOK);
  }, &path), IDOK);
  EXPECT_EQ(path, CString(u"\\"));
}

// Missing levels are dropped from the end until a directory exists: /data/finance/gone/deeper
// loses "deeper" and "gone" and the walk starts at \data\finance. A text that does not begin with
// a separator starts at the root.
TEST_F(PathBrowseDialog, TheWalkStartsAtTheInitialPathOrItsNearestAncestor) {
  struct Case {
    const char16_t* initialPath;
    std::u16string shown;
  } cases[] = {
      {u"\\data\\finance", u"\\data\\finance"},
      {u"/data/finance/gone/deeper", u"\\data\\finance"},
      {u"no separator first", u"\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(win32::Utf16ToUtf8(c.initialPath));
    std::u16string shown = c.shown;
    ASSERT_EQ(Run({.initialPath = c.initialPath}, [shown](HWND dialog) {
      EXPECT_EQ(PathShown(dialog), shown);
      HeadlessDriver::PressButton(dialog, IDCANCEL);
    }), IDCANCEL);
  }
}

TEST_F(PathBrowseDialog, AnUnreachableHostIsReportedAndCancelsBeforeAnyWindowOpens) {
  // No input is scripted: a dialog that opened would fail the run.
  EXPECT_EQ(Run({.system = u"NOWHERE"}, nullptr), IDCANCEL);
  std::vector<std::u16string> texts = BoxTexts();
  ASSERT_EQ(texts.size(), 1u);
  // Searching backwards from position 0 can match only at the very start, so this tests for a
  // prefix.
  EXPECT_EQ(texts[0].rfind(u"The directories of host system NOWHERE cannot be listed.\n", 0), 0u)
      << win32::Utf16ToUtf8(texts[0]);
  // The fixed sentence with its line end takes 57 characters, so more than 60 means that at least
  // four characters of reason follow.
  EXPECT_GT(texts[0].size(), 60u);  // the component's reason follows
}

TEST_F(PathBrowseDialog, AHostLostWhileTheDialogIsOpenIsReportedAndCancels) {
  testsupport::HostedModule* hosted = &hosted_;
  CString path;
  ASSERT_EQ(Run({}, [hosted](HWND dialog) {
    // The hook is set from within the steps, when the root has already been listed. Set before
    // Run, it would make the first listing fail and no dialog would open. It replaces each later
    // reply, whatever the host answered.
    hosted->log().tamper = [](const transport::CallRequest&, transport::CallReply& reply) {
      reply = {};
      reply.status = transport::CallReply::Status::Unreachable;
      reply.failureText = "the line to DEMO dropped";
    };
    // No button is pressed after this. The failed listing itself ends the dialog with IDCANCEL,
    // and the path of the open dialog is not handed out.
    ASSERT_TRUE(DoubleClickRow(dialog, u"data"));
  }, &path), IDCANCEL);
  EXPECT_TRUE(path.IsEmpty());
  std::vector<std::u16string> texts = BoxTexts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NE(texts[0].find(u"dropped"), std::u16string::npos) << win32::Utf16ToUtf8(texts[0]);
}

// The other library loads but lacks the dialog's template, so DoModal gives -1, which differs from
// both IDOK and IDCANCEL.
TEST_F(PathBrowseDialog, AResourceSourceWithoutTheTemplateShowsNothing) {
  HMODULE other = LoadLibraryW(
      win32::Utf8ToUtf16(std::string(SENDREL_RESOURCE_DIR_DEFAULT) + "HKRUMNSS.DLL").c_str());
  ASSERT_NE(other, nullptr);
  AfxSetResourceHandle(other);
  EXPECT_EQ(Run({}, nullptr), -1);
  // The fixture's library becomes the resource source again before the other one is freed, so the
  // resource handle does not name an unloaded module.
  AfxSetResourceHandle(library_);
  FreeLibrary(other);
}

}  // namespace
