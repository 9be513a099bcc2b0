// The thread's latest failure: each way a call can fail leaves its kind and reason, a success
// leaves it alone, clearing forgets it, threads keep their own, and a record array refuses a
// list longer than it can count, whether asked for or sent by the host.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

#include "client/programcall/PcHostRelease.h"
#include "client/programcall/PcLastFailure.h"
#include "client/programcall/PcProgramCall.h"
#include "client/programcall/PcRecord.h"
#include "platform/extras/TextEdges.h"
#include "tests/client/programcall/HostTest.h"
#include "tests/client/programcall/TestFormats.h"

namespace pctest {
namespace {

std::string LastText() { return win32::Utf16ToUtf8(PcGetLastFailure().text); }

class LastFailure : public HostTest {
 protected:
  // The failure belongs to the thread and outlives a test, so each test starts by clearing it.
  void SetUp() override {
    HostTest::SetUp();
    PcClearLastFailure();
  }

  // Calls "QSYS/QZLSRMS" on the system; the error record goes when the call is done.
  int CallRemove(LPCWSTR system) {
    std::unique_ptr<PcParameterRecord> parameters(PcCreateRecord(ChangeParameters()));
    // The record is destroyed on return, so the tests read the failure's kind and text after the
    // record that reported it has gone.
    PcErrorRecordOwner error;
    std::unique_ptr<PcProgramCall> call(PcCreateProgramCall(_T("TOVIN"), system, error.slot(), 1));
    // Creation already refuses some names, such as "a\b". Returning -1 here lets callers treat
    // that like a call that failed later.
    if (!call) return -1;
    return PcCallProgram(call.get(), _T("QSYS/QZLSRMS"), parameters.get(), error.slot());
  }
};

TEST_F(LastFailure, NamesTheKindAndReasonOfEachFailedCall) {
  host().AddSystem("WIDE", "060100", 1200);
  transport::CallReply ended;
  ended.status = transport::CallReply::Status::Failed;
  // The message text is in the host's code page, so finding "SHARE" in the failure also shows that
  // it was decoded.
  ended.messages.push_back({"CPFB68A", {0xE2, 0xC8, 0xC1, 0xD9, 0xC5}, {}});  // "SHARE"
  const struct {
    const char* name;
    LPCWSTR system;
    std::function<void(ScriptedTransport&)> script;
    PcFailureKind kind;
    const char* text;
  } cases[] = {
      {"unknown system", _T("NOSUCH"), nullptr, PC_FAILURE_UNREACHABLE,
       "system NOSUCH is not reachable"},
      {"UTF-16 host", _T("WIDE"), nullptr, PC_FAILURE_CCSID, "uses CCSID 1200"},
      {"host that cannot serve", _T("DEMO"), nullptr, PC_FAILURE_HOST,
       "The system DEMO refused the call of QSYS/QZLSRMS: no reply scripted"},
      {"host messages", _T("DEMO"), [&](ScriptedTransport& t) { t.Answer(ended); },
       PC_FAILURE_HOST_MESSAGES, "CPFB68A: SHARE"},
      {"malformed reply", _T("DEMO"), [](ScriptedTransport& t) { t.AnswerOutputs({}); },
       PC_FAILURE_MALFORMED_REPLY, "QSYS/QZLSRMS sent a malformed reply: the reply holds 0 outputs"},
      {"no host name", _T("a\\b"), nullptr, PC_FAILURE_REQUEST, "holds a backslash"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this a row could pass on the kind the previous row left behind.
    PcClearLastFailure();
    // Rows without a script leave the reply queue empty, which is what makes the DEMO row end in
    // "no reply scripted". A scripted reply is used up by its own row's call, so it does not reach
    // the next one.
    if (c.script) c.script(host());
    EXPECT_EQ(CallRemove(c.system), -1);
    EXPECT_EQ(PcGetLastFailure().kind, c.kind);
    EXPECT_NE(LastText().find(c.text), std::string::npos) << LastText();
  }
}

TEST_F(LastFailure, WithoutAHostConnectionTheSystemIsUnreachable) {
  PcSetHostTransport(nullptr);
  EXPECT_EQ(CallRemove(_T("DEMO")), -1);
  EXPECT_EQ(PcGetLastFailure().kind, PC_FAILURE_UNREACHABLE);
  EXPECT_EQ(LastText(), "No host connection is configured.");
}

TEST_F(LastFailure, TheHostReleaseQueryOfAnUnknownSystemLeavesItsReason) {
  // Six characters such as "060100" and the terminator. The size passed below is in bytes, not
  // characters.
  WCHAR release[7] = {};
  PcQueryHostRelease(_T("NOSUCH"), release, sizeof(release));
  EXPECT_EQ(PcGetLastFailure().kind, PC_FAILURE_UNREACHABLE);
  EXPECT_EQ(LastText(), "system NOSUCH is not reachable");
}

TEST_F(LastFailure, ASuccessLeavesItAndClearingForgetsIt) {
  EXPECT_EQ(CallRemove(_T("NOSUCH")), -1);
  // One output for each of the seven parameters; a reply with none counts as malformed, as the
  // table above shows.
  host().AnswerOutputs({{}, {}, {}, {}, {}, {}, Be32(0)});
  EXPECT_EQ(CallRemove(_T("DEMO")), 0);
  EXPECT_EQ(PcGetLastFailure().kind, PC_FAILURE_UNREACHABLE);  // as GetLastError: kept
  PcClearLastFailure();
  EXPECT_EQ(PcGetLastFailure().kind, PC_FAILURE_NONE);
  EXPECT_EQ(LastText(), "");
}

TEST_F(LastFailure, EachThreadKeepsItsOwn) {
  EXPECT_EQ(CallRemove(_T("NOSUCH")), -1);
  // Starts as the kind this thread holds, so the check below passes only if the other thread
  // really read an empty failure of its own.
  PcFailureKind seenThere = PC_FAILURE_UNREACHABLE;
  std::thread other([&seenThere] {
    seenThere = PcGetLastFailure().kind;
    programcall::NoteFailure(PC_FAILURE_HOST, "the other thread's failure");
  });
  // Joining first makes it safe to read seenThere and puts the other thread's note before the last
  // check, which would see PC_FAILURE_HOST if the two threads shared a failure.
  other.join();
  EXPECT_EQ(seenThere, PC_FAILURE_NONE);
  EXPECT_EQ(PcGetLastFailure().kind, PC_FAILURE_UNREACHABLE);
}

TEST(ListTooLong, ARecordArrayRefusesMoreElementsThanItCanCountNamingTheCount) {
  PcClearLastFailure();
  // The largest count accepted: elements run from 0 to 65534, and at 200 bytes each the buffer
  // takes 13,107,000 bytes.
  std::unique_ptr<PcRecordArray> largest(PcCreateRecordArray(ListEntry(), 65535));
  ASSERT_NE(largest, nullptr);
  EXPECT_EQ(PcGetLastFailure().kind, PC_FAILURE_NONE);
  EXPECT_EQ(PcArrayBufferSize(largest.get()), 65535u * 200);
  EXPECT_EQ(PcSelectElement(largest.get(), 65534), largest.get());

  // Cut to 16 bits these counts would be 0, 37856 and 65535, which all look acceptable. The check
  // and the message therefore have to use the full 32-bit count.
  for (DWORD count : {65536u, 300000u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(count);
    PcClearLastFailure();
    EXPECT_EQ(PcCreateRecordArray(ListEntry(), count), nullptr);
    EXPECT_EQ(PcGetLastFailure().kind, PC_FAILURE_LIST_TOO_LONG);
    EXPECT_EQ(LastText(), "A list of " + std::to_string(count) +
                              " entries does not fit a record array, which holds at most 65535.");
  }
  PcClearLastFailure();
  // Growing is bounded like creating: 65535 elements from index 1 on need 65536 in all, and the
  // message names that sum rather than either argument.
  EXPECT_NE(PcSizeRecordArray(largest.get(), 1, 65535), 0);
  EXPECT_EQ(PcGetLastFailure().kind, PC_FAILURE_LIST_TOO_LONG);
  EXPECT_NE(LastText().find("A list of 65536 entries"), std::string::npos) << LastText();
}

}  // namespace
}  // namespace pctest
