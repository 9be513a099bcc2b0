// Error records: the host messages of a failed call kept in order and walked, their text
// converted from the host's CCSID, their substitution data copied within bounds; kind-3 text
// records; and show through the message box of the platform.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "client/programcall/PcProgramCall.h"
#include "client/programcall/PcRecord.h"
#include "platform/extras/TextEdges.h"
#include "platform/extras/HeadlessPresenter.h"
#include "platform/win32/MessageBox.h"
#include "platform/extras/PresenterScope.h"
#include "tests/client/programcall/HostTest.h"
#include "tests/client/programcall/TestFormats.h"

namespace pctest {
namespace {

transport::HostMessage Message(std::string id, Bytes text, Bytes substitution) {
  transport::HostMessage message;
  message.id = std::move(id);
  message.text = std::move(text);
  message.substitution = std::move(substitution);
  return message;
}

std::string Id(PcErrorRecord& record) {
  WCHAR buffer[513] = {};
  // The size is passed in bytes, 1026 for 513 characters. The buffer starts zeroed, so an id that
  // is not written reads as empty.
  record.messageId(buffer, sizeof(buffer));
  return win32::Utf16ToUtf8(buffer);
}

std::string Text(PcErrorRecord& record) {
  WCHAR buffer[513] = {};
  record.messageText(buffer, sizeof(buffer));
  return win32::Utf16ToUtf8(buffer);
}

// Makes one call fail during SetUp, so that the tests can examine the record left in error_ and
// the call object that reached the host.
class FailedCall : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    // CCSID 273 has other codes than DEMO's 37 for ö, ß and ü, so the first message reads
    // correctly only when converted with this host's own CCSID.
    host().AddSystem("MIDDLE", "050100", 273);
    transport::CallReply reply;
    reply.status = transport::CallReply::Status::Failed;
    // The three messages cover text without data, text with data, and data without text. The data
    // of the second is 10 + 12 + 4 = 26 bytes long, with the number 2 stored big-endian in bytes
    // 22 to 25.
    reply.messages = {
        Message("CPF9897", {0xC7, 0x99, 0x6A, 0xA1, 0x85, 0x40, 0xD0, 0x82, 0x85, 0x99},  // "Größe über"
                {}),
        Message("CPFB68A", {0xE2, 0xC8, 0xC1, 0xD9, 0xC5},  // "SHARE" (same in 273 and 37)
                Join({Bytes(10, 0x00), Bytes(12, 0x40), Be32(2)})),
        Message("CPFB682", {}, Be32(6)),
    };
    // The reply has to be scripted before the call that receives it.
    host().Answer(reply);
    parameters_.reset(PcCreateRecord(ChangeParameters()));
    call_.reset(PcCreateProgramCall(_T("TOVIN"), _T("MIDDLE"), error_.slot(), 1));
    ASSERT_EQ(PcCallProgram(call_.get(), _T("QSYS/QZLSADFS"), parameters_.get(), error_.slot()), -1);
    ASSERT_TRUE(PcIsValidErrorRecord(error_.get()));
  }

  std::unique_ptr<PcParameterRecord> parameters_;
  // Destroyed with the fixture, which happens after TearDown has taken the transport away.
  std::unique_ptr<PcProgramCall> call_;
  PcErrorRecordOwner error_;
};

TEST_F(FailedCall, KeepsEveryHostMessageInOrder) {
  PcErrorRecord& record = *error_.get();
  EXPECT_EQ(record.kind(), 4);
  EXPECT_EQ(record.messageCount(), 3);
  EXPECT_EQ(Id(record), "CPF9897");  // positioned on the first message from the start
  EXPECT_EQ(Text(record), "Größe über");
  ASSERT_TRUE(record.nextMessage());
  EXPECT_EQ(Id(record), "CPFB68A");
  EXPECT_EQ(record.substitutionDataLength(), 26u);
  ASSERT_TRUE(record.nextMessage());
  EXPECT_EQ(Id(record), "CPFB682");
  EXPECT_FALSE(record.nextMessage());  // false after the last, staying on it
  EXPECT_EQ(Id(record), "CPFB682");
  ASSERT_TRUE(record.firstMessage());
  EXPECT_EQ(Id(record), "CPF9897");
}

TEST_F(FailedCall, CopiesAtMostTheBytesAskedForOfTheSubstitutionData) {
  PcErrorRecord& record = *error_.get();
  // Moves from CPF9897, which has no substitution data, to CPFB68A with its 26 bytes.
  record.nextMessage();
  // Four bytes longer than the data and filled with 0xEE, a value the data does not contain, so
  // bytes that were not written stand out.
  BYTE data[30];
  std::fill(std::begin(data), std::end(data), 0xEE);
  record.substitutionData(data, 23);
  EXPECT_EQ(data[10], 0x40);
  EXPECT_EQ(data[22], 0x00);  // first byte of the reason
  EXPECT_EQ(data[23], 0xEE);  // not copied
  record.substitutionData(data, sizeof(data));
  EXPECT_EQ(data[25], 0x02);
  EXPECT_EQ(data[26], 0xEE);  // the data has 26 bytes only
}

TEST_F(FailedCall, TruncatesIdAndTextToTheBuffer) {
  WCHAR buffer[4];
  std::fill(std::begin(buffer), std::end(buffer), u'#');
  // Six bytes hold three characters: C, P and the terminating null. The fourth character lies
  // outside the given size and must keep its mark.
  error_.get()->messageId(buffer, 3 * sizeof(WCHAR));
  EXPECT_EQ(std::u16string(buffer), u"CP");
  EXPECT_EQ(buffer[3], u'#');
}

TEST_F(FailedCall, GivesEveryMessageInItsText) {
  WCHAR buffer[513] = {};
  error_.get()->getText(buffer, 1026);
  const std::string text = win32::Utf16ToUtf8(buffer);
  // Each message gives its id, a colon and a blank, then its text. Newlines stand only between
  // messages, and the empty text of CPFB682 leaves the blank at the end.
  EXPECT_EQ(text, "CPF9897: Größe über\nCPFB68A: SHARE\nCPFB682: ");
}

TEST_F(FailedCall, KeepsTheSystemHandleOfTheHostReached) {
  PcSystemHandle system = nullptr;
  // Success is 1 here but 0 for PcGetSystemCcsid below, so the two results cannot be tested the
  // same way.
  EXPECT_EQ(PcGetSystemHandle(call_.get(), &system), 1);
  DWORD ccsid = 0;
  EXPECT_EQ(PcGetSystemCcsid(system, &ccsid), 0);
  EXPECT_EQ(ccsid, 273u);
}

TEST(ErrorRecords, CollectTextAndShowItInAWarningBox) {
  // Has to exist before show() runs and stay until the checks are done, as it receives the message
  // box and keeps its text and style.
  win32::PresenterScope<win32::HeadlessPresenter> presenter;
  PcErrorRecordOwner owner(PcCreateErrorRecord(16388, "qzlsnssapis", 120, 0));
  PcErrorRecord* record = owner.record();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->kind(), 3);
  EXPECT_EQ(record->messageCount(), 0);
  // A text record has no host messages, so there is none to move to and the substitution data is
  // empty.
  EXPECT_FALSE(record->firstMessage());
  EXPECT_EQ(record->substitutionDataLength(), 0u);
  record->addText(_T("Out of memory - cannot perform action."));
  record->show(nullptr, 0);
  ASSERT_EQ(presenter->MessageBoxes().size(), 1u);
  const win32::MessageBoxRecord& box = presenter->MessageBoxes()[0];
  EXPECT_EQ(box.text, u"Out of memory - cannot perform action.");
  // The mask leaves only the icon bits, so the buttons and other style flags do not affect the
  // comparison.
  EXPECT_EQ(box.style & MB_ICONMASK, MB_ICONWARNING);
  EXPECT_EQ(record->messageCode(), 16388u);
  EXPECT_EQ(record->line(), 120);
}

TEST(ErrorRecords, TellValidRecordsFromNullAndTheMarker) {
  EXPECT_FALSE(PcIsValidErrorRecord(nullptr));
  EXPECT_FALSE(PcIsValidErrorRecord(PcNoErrorRecord()));
  // The marker is a fixed address with no record behind it, so it may be compared but not
  // dereferenced.
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(PcNoErrorRecord()), 0xDEADBEEFu);
  PcDeleteErrorRecord(PcNoErrorRecord());  // ignored
  PcDeleteErrorRecord(nullptr);
}

// Under the leak and use-after-free checks of the test build, a record deleted twice or never,
// or the marker deleted, fails the test.
TEST(ErrorRecordOwner, DeletesTheRecordItHoldsOnceAndNeverTheMarker) {
  PcErrorRecordOwner marker(PcNoErrorRecord());
  // The marker counts as a failure although it carries no record, so a true failed() does not mean
  // that record() can be dereferenced.
  EXPECT_TRUE(marker.failed());
  EXPECT_EQ(marker.record(), nullptr);

  PcErrorRecordOwner first(PcErrorRecord::WithText(u"first"));
  PcErrorRecord* record = first.record();
  ASSERT_NE(record, nullptr);
  PcErrorRecordOwner moved(std::move(first));
  EXPECT_FALSE(first.failed());  // NOLINT(bugprone-use-after-move): a moved-from owner is empty
  EXPECT_EQ(moved.record(), record);
  moved = PcErrorRecordOwner(PcErrorRecord::WithText(u"second"));  // the first record goes
  ASSERT_NE(moved.record(), nullptr);
  EXPECT_EQ(moved.record()->text(), u"second");
  moved.reset();
  EXPECT_FALSE(moved.failed());
}

TEST(ErrorRecordOwner, DiscardDeletesWhatACallersPointerHoldsAndLeavesItNull) {
  // The records are created in this list and deleted by Discard, so held must not be used after
  // that call.
  for (PcErrorRecord* held : {PcErrorRecord::WithText(u"shown"), PcNoErrorRecord(),
                              static_cast<PcErrorRecord*>(nullptr)}) {
    PcErrorRecord* error = held;
    PcErrorRecordOwner::Discard(&error);
    EXPECT_EQ(error, nullptr);
  }
}

}  // namespace
}  // namespace pctest
