// The pick dialog of the program-call helpers and its object browse request: which blocks it
// takes and how it refuses the others, a system it cannot reach, where its template comes from,
// the output queues it lists and the text of the queue picked, cancelling, and its help.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/pcdialogs/PcObjectPick.h"
#include "client/programcall/PcMessageLibrary.h"
#include "client/programcall/PcObjectBrowse.h"
#include "client/programcall/PcProgramCall.h"
#include "platform/afx/CString.h"
#include "platform/afx/ModuleState.h"
#include "platform/extras/HeadlessDriver.h"
#include "platform/win32/CommCtrl.h"
#include "platform/win32/Dialog.h"
#include "platform/win32/Help.h"
#include "platform/win32/Modules.h"
#include "platform/win32/Window.h"
#include "tests/support/HostedModule.h"
#include "tests/support/ListViewText.h"

namespace {

using testing::UnorderedElementsAre;
using testsupport::ListCellText;
using testsupport::ListRowCount;
using Hands = win32::HeadlessDriver;

constexpr int kList = 10304;
// The sum, 141372, is what the help request must carry as its data.
constexpr DWORD kPickHelpTopic = 131072 + 10300;

// The size is given in bytes, not characters, so sizeof is right here: 128 for 64 characters. Any
// refusal to give a text reads as "(none)".
std::u16string PickedText(const PcObjectBrowseRequest* request) {
  WCHAR text[64] = {};
  if (PcGetObjectBrowseText(request, text, sizeof(text)) != 0) return u"(none)";
  return text;
}

// The rows as LIBRARY/QUEUE.
std::vector<std::u16string> Rows(HWND pick) {
  // Column 0 holds the queue and column 1 its library, so the two are swapped to build
  // LIBRARY/QUEUE.
  HWND list = GetDlgItem(pick, kList);
  std::vector<std::u16string> rows;
  for (int row = 0; row < ListRowCount(list); ++row) {
    rows.push_back(ListCellText(list, row, 1) + u"/" + ListCellText(list, row, 0));
  }
  return rows;
}

// Looks the row up by name so that tests do not depend on the order the dialog shows. The slash in
// front makes the whole queue name count: "/PRT01" does not match a queue that merely ends in
// PRT01. The first match wins, and -1 means none is shown.
int RowOf(HWND pick, const std::u16string& queue) {
  const std::vector<std::u16string> rows = Rows(pick);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rows[row].ends_with(u"/" + queue)) return static_cast<int>(row);
  }
  return -1;
}

class ObjectPickTest : public testing::Test {
 protected:
  // The dialog's template is looked up through the current AFX resource handle, so the message
  // library is loaded and put there before a test runs. The handle found is kept, because it is
  // state shared beyond this test.
  ObjectPickTest() {
    resources_ = LoadLibraryW(CString(PcMessageLibraryDirectory()) + _T("HKRUMNSS.DLL"));
    EXPECT_NE(resources_, nullptr);
    savedResources_ = AfxGetResourceHandle();
    AfxSetResourceHandle(resources_);
    request_.reset(PcCreateObjectBrowseRequest());
  }
  ~ObjectPickTest() override {
    // The old handle goes back before the library is freed, so the resource handle never refers to
    // an unloaded module.
    AfxSetResourceHandle(savedResources_);
    if (resources_ != nullptr) FreeLibrary(resources_);
  }

  // A block for the system's output queues, as the print share page fills it.
  PcObjectBrowseBlock BlockFor(const char16_t* system) {
    // Creating the call reports no error even for a system that does not exist; that comes out
    // only when the dialog is asked for. The block merely points at request_ and call_, and the
    // next BlockFor replaces call_, so a block is good only until then.
    PcErrorRecord* error = nullptr;
    call_.reset(PcCreateProgramCall(u"TOVIN", system, &error, 1));
    EXPECT_EQ(error, nullptr);
    PcObjectBrowseBlock block;
    block.objectKind = PC_BROWSE_OUTPUT_QUEUES;
    block.request = request_.get();
    block.programCall = call_.get();
    return block;
  }
  // Answers 0 for a pick, 1 for a cancel and -1 for a refusal. The old record is dropped first, so
  // what error_ holds afterwards belongs to this call.
  int Pick(PcObjectBrowseBlock* block, HINSTANCE caller = nullptr,
           const char16_t* helpFile = u"hkrunzls.hlp") {
    error_.reset();
    return PcObjectPickDialog(nullptr, caller, block, helpFile, error_.slot());
  }
  // Must come before Pick, which does not return until the dialog is done; the action plays the
  // user while the dialog is up.
  void Then(std::function<void(HWND pick)> action) { hosted_.presenter().ScriptInput(std::move(action)); }
  // Counts the dialogs run since the test began, so 0 after a refusal proves that none was shown.
  std::size_t Dialogs() { return hosted_.presenter().ModalLoops().size(); }
  std::u16string ErrorText() const {
    return error_.record() != nullptr ? error_.record()->text() : std::u16string();
  }

  // Declared first and so destroyed last: the error record, the program call and the request all
  // go while the host is still there.
  testsupport::HostedModule hosted_{testsupport::HostedModule::Options{false, true}};
  struct RequestDeleter {
    void operator()(PcObjectBrowseRequest* request) const { PcDeleteObjectBrowseRequest(request); }
  };
  std::unique_ptr<PcObjectBrowseRequest, RequestDeleter> request_;
  std::unique_ptr<PcProgramCall> call_;
  PcErrorRecordOwner error_;
  HMODULE resources_ = nullptr;
  HINSTANCE savedResources_ = nullptr;
};

// Each case starts from a good block and spoils one field, so the refusal can only come from that
// field.
TEST_F(ObjectPickTest, ABlockTheHelpersDoNotTakeIsRefusedWithAReasonAndNoDialog) {
  struct Case {
    const char* what;
    std::function<void(PcObjectBrowseBlock&)> spoil;
  };
  const Case cases[] = {
      {"printer files asked for", [](PcObjectBrowseBlock& b) { b.objectKind = 4; }},
      {"no kind", [](PcObjectBrowseBlock& b) { b.objectKind = 0; }},
      {"no request", [](PcObjectBrowseBlock& b) { b.request = nullptr; }},
      {"no program call", [](PcObjectBrowseBlock& b) { b.programCall = nullptr; }},
  };
  for (const Case& c : cases) {
    PcObjectBrowseBlock block = BlockFor(u"DEMO");
    c.spoil(block);
    EXPECT_EQ(Pick(&block), -1) << c.what;
    ASSERT_NE(error_.record(), nullptr) << c.what;
    EXPECT_EQ(error_.record()->kind(), PcErrorRecord::kOtherError);
    EXPECT_FALSE(ErrorText().empty()) << c.what;
  }
  EXPECT_EQ(Pick(nullptr), -1);
  EXPECT_NE(error_.record(), nullptr);
  // With no slot for an error record the answer is still -1; the caller just gets no reason.
  EXPECT_EQ(PcObjectPickDialog(nullptr, nullptr, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(Dialogs(), 0u);
}

TEST_F(ObjectPickTest, ASystemThatCannotBeReachedIsRefusedBeforeAnyDialog) {
  // The block is complete, so the refusal comes from reaching the system and its reason names that
  // system.
  PcObjectBrowseBlock block = BlockFor(u"NOSUCHSYSTEM");
  EXPECT_EQ(Pick(&block), -1);
  ASSERT_NE(error_.record(), nullptr);
  EXPECT_NE(ErrorText().find(u"NOSUCHSYSTEM"), std::u16string::npos);
  EXPECT_EQ(Dialogs(), 0u);
}

TEST_F(ObjectPickTest, TheQueuePickedComesBackWithItsNameInTenCharactersAndTheLibraryFromThe12th) {
  PcObjectBrowseBlock block = BlockFor(u"DEMO");
  Then([](HWND pick) {
    EXPECT_THAT(Rows(pick), UnorderedElementsAre(u"QUSRSYS/PRT01", u"QGPL/LASERQ", u"QGPL/LABELQ",
                                                 u"QGPL/QPRINT", u"PRTLIB/COLORQ"));
    const int row = RowOf(pick, u"PRT01");
    ASSERT_GE(row, 0);
    EXPECT_EQ(ListCellText(GetDlgItem(pick, kList), row, 2), u"Office printer");
    // A double click both picks the row and ends the dialog; no button is pressed.
    ASSERT_TRUE(Hands::DoubleClickListRow(GetDlgItem(pick, kList), row));
  });
  EXPECT_EQ(Pick(&block), 0);
  EXPECT_EQ(error_.get(), nullptr);
  const std::u16string text = PickedText(request_.get());
  // PRT01 is padded with five blanks to ten characters, the slash stands at offset 10 and the
  // library starts at 11. The library itself gets no padding.
  EXPECT_EQ(text, u"PRT01     /QUSRSYS");
  EXPECT_EQ(text.substr(0, PC_BROWSE_NAME_CHARS), u"PRT01     ");
  EXPECT_EQ(text.substr(PC_BROWSE_LIBRARY_OFFSET), u"QUSRSYS");
}

TEST_F(ObjectPickTest, CancellingAnswersOneAndLeavesNoPick) {
  // An older pick is put in first, so the test shows that cancelling clears the request rather
  // than leaving it as it was.
  ASSERT_TRUE(request_->pick(u"OLD", u"QGPL"));
  PcObjectBrowseBlock block = BlockFor(u"DEMO");
  Then([](HWND pick) {
    // Selecting a row is not yet a pick; the cancel that follows must still leave nothing.
    ASSERT_TRUE(Hands::SelectListRow(GetDlgItem(pick, kList), 0));
    ASSERT_TRUE(Hands::PressButton(pick, IDCANCEL));
  });
  EXPECT_EQ(Pick(&block), 1);
  EXPECT_EQ(error_.get(), nullptr);
  EXPECT_EQ(PickedText(request_.get()), u"(none)");
}

// The template comes from the resource source; without it there, from the caller's instance;
// with neither, the pick fails with a reason instead of showing nothing.
TEST_F(ObjectPickTest, TheTemplateComesFromTheResourceSourceOrTheCaller) {
  // Takes away the handle the constructor set. The destructor puts back the one saved before that,
  // so the change does not outlast the test.
  AfxSetResourceHandle(nullptr);
  PcObjectBrowseBlock block = BlockFor(u"DEMO");
  EXPECT_EQ(Pick(&block), -1);
  EXPECT_FALSE(ErrorText().empty());
  EXPECT_EQ(Dialogs(), 0u);

  Then([](HWND pick) { ASSERT_TRUE(Hands::PressButton(pick, IDCANCEL)); });
  // The resource handle is still null, so only the caller's instance can supply the template. The
  // same block serves again, as the failed try did not spoil it.
  EXPECT_EQ(Pick(&block, resources_), 1);
  EXPECT_EQ(Dialogs(), 1u);
}

TEST_F(ObjectPickTest, HelpOpensTheDialogsTopicInTheHelpFileGiven) {
  PcObjectBrowseBlock block = BlockFor(u"DEMO");
  Then([](HWND pick) {
    // Help leaves the dialog open, so a cancel has to follow to end it.
    ASSERT_TRUE(Hands::PressButton(pick, IDHELP));
    ASSERT_TRUE(Hands::PressButton(pick, IDCANCEL));
  });
  EXPECT_EQ(Pick(&block), 1);
  const auto& requests = hosted_.presenter().HelpRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].viewer, win32::HelpRequest::Viewer::kWinHelp);
  EXPECT_EQ(requests[0].file, u"hkrunzls.hlp");
  EXPECT_EQ(requests[0].command, HELP_CONTEXT);
  EXPECT_EQ(requests[0].data, kPickHelpTopic);

  Then([](HWND pick) {
    // Without a help file there is no topic to open, so the button is disabled and the count of
    // requests stays at one.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(pick, IDHELP)));
    ASSERT_TRUE(Hands::PressButton(pick, IDCANCEL));
  });
  EXPECT_EQ(Pick(&block, nullptr, nullptr), 1);
  EXPECT_EQ(requests.size(), 1u);
}

// The request stands alone, with no host or dialog. Both names have to fit: an empty one or one of
// eleven characters refuses the whole pick and stores nothing, while ten characters each are
// accepted and need no padding.
TEST(ObjectBrowseRequestTest, APickIsKeptOnlyForNamesOfOneToTenCharacters) {
  PcObjectBrowseRequest request;
  EXPECT_FALSE(request.pick(u"", u"QGPL"));
  EXPECT_FALSE(request.pick(u"QPRINT", u""));
  EXPECT_FALSE(request.pick(u"ELEVENCHARS", u"QGPL"));
  EXPECT_FALSE(request.picked());
  EXPECT_TRUE(request.pick(u"TENCHARSXX", u"LIBRARY123"));
  EXPECT_EQ(request.text(), u"TENCHARSXX/LIBRARY123");
}

TEST(ObjectBrowseRequestTest, TheTextIsCopiedWithinTheBufferGiven) {
  PcObjectBrowseRequest request;
  ASSERT_TRUE(request.pick(u"QPRINT", u"QGPL"));
  WCHAR small[5] = {u'x', u'x', u'x', u'x', u'x'};
  // Five characters are ten bytes, room for four and the terminator, so "QPRINT    /QGPL" is cut
  // to "QPRI". A cut text still answers 0, so success does not mean the text is complete.
  EXPECT_EQ(PcGetObjectBrowseText(&request, small, sizeof(small)), 0);
  EXPECT_EQ(std::u16string(small), u"QPRI");
  WCHAR none[1] = {u'x'};
  // With a size of 0 there is no room even for a terminator: the call fails and writes nothing.
  EXPECT_NE(PcGetObjectBrowseText(&request, none, 0), 0);
  EXPECT_EQ(none[0], u'x');
  PcClearObjectBrowseRequest(&request);
  // The buffer still holds "QPRI" from the first call. A failure with room to write empties it, so
  // an old text cannot pass for a new pick.
  EXPECT_NE(PcGetObjectBrowseText(&request, small, sizeof(small)), 0);
  EXPECT_EQ(small[0], 0);
  EXPECT_NE(PcGetObjectBrowseText(nullptr, small, sizeof(small)), 0);
}

}  // namespace
