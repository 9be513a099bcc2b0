// The console's share-name check against the real simulated host: the host's verdict across a
// table of names, and the answer with the thread's latest failure when there is no system to
// ask or the host cannot serve the call.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/console/ConsoleShareNameCheck.h"
#include "client/programcall/PcLastFailure.h"
#include "client/programcall/PcProgramCall.h"
#include "tests/support/HostSetup.h"
#include "tests/support/HostedModule.h"

namespace {

class ShareNameCheck : public ::testing::Test {
 protected:
  void SetUp() override { PcClearLastFailure(); }

  // The handle of a system reached through a program call object, as the file share page gets it.
  PcSystemHandle Reach(LPCWSTR system) {
    PcErrorRecordOwner error;
    calls_.emplace_back(PcCreateProgramCall(_T("TOVIN"), system, error.slot(), 1));
    PcSystemHandle handle = nullptr;
    if (calls_.back() == nullptr || PcConnect(calls_.back().get(), error.slot()) != 0 ||
        PcGetSystemHandle(calls_.back().get(), &handle) != 1) {
      ADD_FAILURE() << "cannot reach " << win32::Utf16ToUtf8(win32::WideView(system));
    }
    return handle;
  }

  testsupport::HostedModule hosted_{{.loadModule = false, .mainWindow = false}};
  std::vector<std::unique_ptr<PcProgramCall>> calls_;
};

TEST_F(ShareNameCheck, TheHostJudgesEachNameByItsRulesAndItsCcsid) {
  PcSystemHandle demo = Reach(_T("DEMO"));  // CCSID 37
  struct Case {
    const char16_t* name;
    int answer;
  } cases[] = {
      {u"PUBLIC2", 0},
      {u"lower", 0},                   // the host takes either case
      {u"A$#@_-9", 0},
      {u"TWELVECHARSX", 0},
      {u"THIRTEENCHARS", 3},           // longer than the host's 12-byte field
      {u"", 1},
      {u"   ", 1},
      {u"TWO WORDS", 4},
      {u"SLASH/NAME", 4},
      {u"*ALL", 4},
      {u"\u00C9T\u00C9", 4},           // CCSID 37 holds the É, the host's rules do not take it
      {u"\u540D\u524D", 2},            // CCSID 37 cannot hold these
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(win32::Utf16ToUtf8(c.name));
    EXPECT_EQ(ConsoleCheckShareName(demo, c.name), c.answer);
  }
  EXPECT_EQ(PcGetLastFailure().kind, PC_FAILURE_NONE);  // a refused name is an answer
  EXPECT_EQ(hosted_.CallsOf("QSYS/QZLSCKSN"), static_cast<int>(std::size(cases)));
}

TEST_F(ShareNameCheck, ASystemWhoseCcsidRequestsCannotBeEncodedInIsNotAsked) {
  testsupport::AddSystem(hosted_.host(), "WIDE", "060100", 1200);
  PcSystemHandle wide = Reach(_T("WIDE"));
  EXPECT_EQ(ConsoleCheckShareName(wide, u"SIXSIX"), -1);
  EXPECT_EQ(PcGetLastFailure().kind, PC_FAILURE_CCSID);
  EXPECT_EQ(hosted_.CallsOf("QSYS/QZLSCKSN"), 0);
}

TEST_F(ShareNameCheck, WithoutAKnownHandleNothingIsAskedAndTheFailureSaysWhy) {
  PcSystemHandle released = Reach(_T("MIDDLE"));
  PcReleaseSystem(released);
  struct Case {
    const char* what;
    PcSystemHandle handle;
  } cases[] = {
      {"null", nullptr},
      {"released", released},
      {"never given", reinterpret_cast<PcSystemHandle>(static_cast<std::uintptr_t>(0x7777))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PcClearLastFailure();
    EXPECT_EQ(ConsoleCheckShareName(c.handle, u"GOODNAME"), -1);
    PcFailure failure = PcGetLastFailure();
    EXPECT_EQ(failure.kind, PC_FAILURE_UNREACHABLE);
    EXPECT_FALSE(failure.text.empty());
  }
  EXPECT_EQ(hosted_.CallsOf("QSYS/QZLSCKSN"), 0);
}

TEST_F(ShareNameCheck, AHostThatCannotServeTheCallGivesNoVerdict) {
  PcSystemHandle demo = Reach(_T("DEMO"));
  hosted_.log().tamper = [](const transport::CallRequest& request, transport::CallReply& reply) {
    reply = {};
    reply.status = transport::CallReply::Status::Rejected;
    reply.failureText = "the store of " + request.system + " is locked";
  };
  EXPECT_EQ(ConsoleCheckShareName(demo, u"GOODNAME"), -1);
  PcFailure failure = PcGetLastFailure();
  EXPECT_EQ(failure.kind, PC_FAILURE_HOST);
  EXPECT_NE(win32::Utf16ToUtf8(failure.text).find("locked"), std::string::npos)
      << win32::Utf16ToUtf8(failure.text);
}

}  // namespace
