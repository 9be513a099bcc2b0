// Program calls and the host connection: no transport, unreachable and refusing systems, the
// once-per-system description and its cache, system handles, and the host release query.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "client/programcall/PcHostConnection.h"
#include "client/programcall/PcHostRelease.h"
#include "client/programcall/PcProgramCall.h"
#include "client/programcall/PcRecord.h"
#include "platform/extras/TextEdges.h"
#include "tests/client/programcall/HostTest.h"
#include "tests/client/programcall/TestFormats.h"

namespace pctest {
namespace {

// The query returns no status here, so the buffer starts as "?" and a result of "?" means that the
// query left it untouched.
std::string Release(LPCWSTR system) {
  WCHAR buffer[7] = {u'?', 0};
  PcQueryHostRelease(system, buffer, sizeof(buffer));
  return win32::Utf16ToUtf8(buffer);
}

// The caller owns the error record, so its kind and text can be examined after the call. A refused
// creation and a failed call both give -1, and the error text tells them apart.
int CallRemove(LPCWSTR system, PcErrorRecordOwner& error) {
  std::unique_ptr<PcParameterRecord> parameters(PcCreateRecord(ChangeParameters()));
  std::unique_ptr<PcProgramCall> call(PcCreateProgramCall(_T("TOVIN"), system, error.slot(), 1));
  if (!call) return -1;
  return PcCallProgram(call.get(), _T("QSYS/QZLSRMS"), parameters.get(), error.slot());
}

// A plain TEST, since the scripted host of the HostTest fixture would supply the very connection
// that has to be absent here.
TEST(NoHostConnection, FailsEveryCallWithAKindThreeRecord) {
  PcSetHostTransport(nullptr);
  PcErrorRecordOwner error;
  EXPECT_EQ(CallRemove(_T("DEMO"), error), -1);
  // Fatal on failure, because the next lines dereference the record.
  ASSERT_TRUE(PcIsValidErrorRecord(error.get()));
  EXPECT_EQ(error.get()->kind(), 3);
  EXPECT_EQ(ErrorText(error), "No host connection is configured.");
  EXPECT_EQ(Release(_T("DEMO")), "?");
}

TEST_F(HostTest, NamesAnUnreachableSystem) {
  PcErrorRecordOwner error;
  EXPECT_EQ(CallRemove(_T("NOSUCH"), error), -1);
  EXPECT_EQ(ErrorText(error), "system NOSUCH is not reachable");
  // The system failed at its description, so the call itself was never sent.
  EXPECT_TRUE(host().requests().empty());
  EXPECT_EQ(Release(_T("NOSUCH")), "?");  // the buffer stays unchanged
}

TEST_F(HostTest, ReportsARefusedCall) {
  PcErrorRecordOwner error;
  EXPECT_EQ(CallRemove(_T("DEMO"), error), -1);  // nothing scripted: the transport refuses
  EXPECT_EQ(error.get()->kind(), 3);
  EXPECT_EQ(ErrorText(error), "The system DEMO refused the call of QSYS/QZLSRMS: no reply scripted");
}

// A failed reply normally explains itself through its messages. With an empty list the client
// writes its own sentence and stores it as a kind 3 record.
TEST_F(HostTest, ReportsAFailureWithoutMessagesAsText) {
  transport::CallReply reply;
  reply.status = transport::CallReply::Status::Failed;
  host().Answer(reply);
  PcErrorRecordOwner error;
  EXPECT_EQ(CallRemove(_T("DEMO"), error), -1);
  EXPECT_EQ(error.get()->kind(), 3);
  EXPECT_EQ(ErrorText(error), "QSYS/QZLSRMS ended in error without messages.");
}

TEST_F(HostTest, DescribesEachSystemOnceWhateverItsCase) {
  EXPECT_EQ(Release(_T("DEMO")), "060100");
  // The transport logs every description it is asked for, whatever the spelling. The single entry
  // checked below therefore shows that the client matches "DEMO", "demo" and "Demo" to one cached
  // system.
  EXPECT_EQ(Release(_T("demo")), "060100");
  PcErrorRecordOwner error;
  host().AnswerOutputs({{}, {}, {}, {}, {}, {}, Be32(0)});
  EXPECT_EQ(CallRemove(_T("Demo"), error), 0) << ErrorText(error);
  EXPECT_EQ(host().described().size(), 1u);

  // A transport installed anew knows nothing yet: the system is described again, through it.
  auto fresh = std::make_unique<ScriptedTransport>();
  // Taken before the move, which leaves fresh null. The fixture's host() stands for the earlier
  // transport, so the new one is reached through this reference.
  ScriptedTransport& again = *fresh;
  again.AddSystem("DEMO", "060100", 37);
  PcSetHostTransport(std::move(fresh));
  EXPECT_EQ(Release(_T("DEMO")), "060100");
  EXPECT_EQ(again.described().size(), 1u);
}

TEST_F(HostTest, LeavesTheReleaseBufferAloneWhenTooSmallOrInvalid) {
  // A reachable system whose release is not of the six-digit form; the query leaves the buffer
  // alone for it too.
  host().AddSystem("ODD", "5.1", 37);
  // One character short: "060100" and its terminator need seven.
  WCHAR small[6] = {u'?', 0};
  PcQueryHostRelease(_T("DEMO"), small, sizeof(small));
  EXPECT_EQ(small[0], u'?');
  EXPECT_EQ(Release(_T("ODD")), "?");
}

TEST_F(HostTest, HandsOutASystemHandleOnceTheHostWasReached) {
  PcErrorRecordOwner error;
  std::unique_ptr<PcProgramCall> call(PcCreateProgramCall(_T("TOVIN"), _T("DEMO"), error.slot(), 1));
  PcSystemHandle system = nullptr;
  // PcGetSystemHandle answers 1 when it has a handle and 0 when it has none, unlike the
  // neighbouring calls, where 0 is success. Before the connect there is no handle to give.
  EXPECT_EQ(PcGetSystemHandle(call.get(), &system), 0);
  EXPECT_EQ(system, nullptr);
  ASSERT_EQ(PcConnect(call.get(), error.slot()), 0);
  EXPECT_EQ(PcGetSystemHandle(call.get(), &system), 1);
  ASSERT_NE(system, nullptr);
  DWORD ccsid = 0;
  EXPECT_EQ(PcGetSystemCcsid(system, &ccsid), 0);
  EXPECT_EQ(ccsid, 37u);
  WCHAR name[9] = {u'?', 0};
  EXPECT_NE(PcGetSystemName(system, name, 4 * sizeof(WCHAR)), 0);  // "DEMO" needs its terminator
  EXPECT_EQ(name[0], u'?');
  EXPECT_EQ(PcGetSystemName(system, name, sizeof(name)), 0);
  EXPECT_EQ(win32::WideStringView(name), u"DEMO");

  PcReleaseSystem(system);  // forgotten: the handle no longer resolves, the host is asked again
  EXPECT_NE(PcGetSystemCcsid(system, &ccsid), 0);
  EXPECT_NE(PcGetSystemName(system, name, sizeof(name)), 0);
  EXPECT_NE(PcGetSystemName(nullptr, name, sizeof(name)), 0);
  ASSERT_EQ(PcConnect(call.get(), error.slot()), 0);
  // One description for the first connect and one for the connect after the release.
  EXPECT_EQ(host().described().size(), 2u);
  PcReleaseSystem(nullptr);
  EXPECT_FALSE(error.failed());
}

TEST_F(HostTest, RefusesAConnectToAnUnreachableSystem) {
  PcErrorRecordOwner error;
  std::unique_ptr<PcProgramCall> call(PcCreateProgramCall(_T("TOVIN"), _T("GONE"), error.slot(), 1));
  EXPECT_EQ(PcConnect(call.get(), error.slot()), -1);
  EXPECT_EQ(ErrorText(error), "system GONE is not reachable");
  PcSystemHandle system = nullptr;
  // A failed connect leaves the call without a handle, just as before connecting.
  EXPECT_EQ(PcGetSystemHandle(call.get(), &system), 0);
}

TEST_F(HostTest, RefusesAHostCcsidRequestsCannotBeEncodedInBeforeSending) {
  // 9999 is a CCSID the client does not know at all, while 1200 and 13488 are known but unusable
  // for requests; the two cases have different messages.
  const struct {
    const char* system;
    std::uint16_t ccsid;
    const char* text;
  } cases[] = {
      {"STRANGE", 9999, "The system STRANGE uses CCSID 9999, which the client does not support."},
      {"WIDE", 1200, "The system WIDE uses CCSID 1200, in which the client cannot encode requests."},
      {"OLDWIDE", 13488,
       "The system OLDWIDE uses CCSID 13488, in which the client cannot encode requests."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.system);
    host().AddSystem(c.system, "060100", c.ccsid);
    PcErrorRecordOwner error;
    // The temporary string lives until the end of the full expression, so its c_str() stays valid
    // throughout the call.
    EXPECT_EQ(CallRemove(win32::Utf8ToUtf16(c.system).c_str(), error), -1);
    EXPECT_EQ(ErrorText(error), c.text);
    EXPECT_EQ(Release(win32::Utf8ToUtf16(c.system).c_str()), "060100");  // it was reached
  }
  // Checked once after all rows: none of the three systems was sent a request, although each was
  // described.
  EXPECT_TRUE(host().requests().empty());
}

TEST_F(HostTest, RefusesANameThatIsNoSystemNameBeforeReachingAnyHost) {
  const struct {
    std::u16string name;
    const char* reason;
  } cases[] = {
      {u"", "no system name was given"},
      {u"a\\b", "holds a backslash"},
      {u"..", "is a path step"},
      {u"DEMO/x", "holds the character '/'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(win32::Utf16ToUtf8(c.name));
    PcErrorRecordOwner error;
    EXPECT_EQ(PcCreateProgramCall(_T("TOVIN"), c.name.c_str(), error.slot(), 1), nullptr);
    EXPECT_NE(ErrorText(error).find(c.reason), std::string::npos) << ErrorText(error);
    // The release query turns the same names away. It has no error pointer, so the untouched
    // buffer is the sign.
    EXPECT_EQ(Release(c.name.c_str()), "?");
  }
  EXPECT_TRUE(host().described().empty());
}

TEST(MessageLibraryDirectory, ComesFromTheEnvironmentOrTheBuild) {
  const char* saved = std::getenv("SENDREL_RESOURCE_DIR");
  // Copied at once, because the setenv calls below may invalidate the pointer getenv returned.
  const std::string previous = saved != nullptr ? saved : "";
  setenv("SENDREL_RESOURCE_DIR", "/opt/sendrel/mri", 1);
  // A missing final slash is added, and one already there is not doubled, as the next case shows.
  // The changing results also show that the variable is read anew on each call.
  EXPECT_EQ(win32::Utf16ToUtf8(PcMessageLibraryDirectory()), "/opt/sendrel/mri/");
  setenv("SENDREL_RESOURCE_DIR", "/opt/other/", 1);
  EXPECT_EQ(win32::Utf16ToUtf8(PcMessageLibraryDirectory()), "/opt/other/");
  unsetenv("SENDREL_RESOURCE_DIR");
  EXPECT_EQ(win32::Utf16ToUtf8(PcMessageLibraryDirectory()), SENDREL_RESOURCE_DIR_DEFAULT);
  // If the variable was unset at the start, the unsetenv above has already restored that state.
  // The checks are EXPECTs, so a failed one does not skip this line.
  if (saved != nullptr) setenv("SENDREL_RESOURCE_DIR", previous.c_str(), 1);
}

}  // namespace
}  // namespace pctest
