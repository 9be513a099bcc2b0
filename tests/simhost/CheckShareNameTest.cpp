// "QSYS/QZLSCKSN" through the in-process transport: the host's verdict on share names across
// its naming rules and the system's CCSID, and the parameters it refuses to read.
#include <gtest/gtest.h>

#include "simhost/programs/CheckShareNameProgram.h"
#include "tests/simhost/ConsoleProgramCalls.h"
#include "tests/simhost/ShareProgramFixture.h"

namespace {

using hostbytes::Be32;
using hostbytes::CheckShareNameCall;
using Status = transport::CallReply::Status;

class CheckShareNameTest : public ShareProgramFixture {
 protected:
  // The result the host answers for the name, or -1 when the call did not complete.
  std::int32_t Verdict(const std::string& system, std::u16string_view name) {
    // The reply holds one slot for each of the five parameters sent, inputs included, so the
    // four-byte result sits in slot 0 and the error code in slot 4.
    transport::CallReply reply = Call(CheckShareNameCall(system, name));
    EXPECT_EQ(reply.status, Status::Completed) << reply.failureText;
    // EXPECT_EQ records a failure and carries on, so this check is what keeps the indexing below
    // inside the list when a call failed.
    if (reply.status != Status::Completed || reply.outputs.size() != 5) return -1;
    EXPECT_EQ(reply.outputs[4], Be32(0));  // the error code comes back untouched
    return hostbytes::ReadBe32(reply.outputs[0], 0);
  }
};

// The limit counts host bytes, not characters: in DEMO 12 characters pass and 13 do not, while in
// WIDE 6 characters make 12 bytes and pass, and 7 make 14 and are too long. Encoding is judged
// apart from the naming rule, so the same two ideographs are not encodable in DEMO but merely not
// allowed in WIDE. A name of blanks alone counts as empty; a blank before or between letters is a
// character not allowed.
TEST_F(CheckShareNameTest, NamesAreJudgedByTheHostsRulesInTheSystemsCcsid) {
  AddSystem("WIDE", "060100", 1200);  // two host bytes per character
  struct Case {
    const char* system;
    std::u16string name;
    std::int32_t verdict;
  } cases[] = {
      {"DEMO", u"PUBLIC", simhost::kShareNameAccepted},
      {"DEMO", u"lower", simhost::kShareNameAccepted},
      {"DEMO", u"A$#@_-9", simhost::kShareNameAccepted},
      {"DEMO", u"ABCDEFGHIJKL", simhost::kShareNameAccepted},
      {"DEMO", u"ABCDEFGHIJKLM", simhost::kShareNameTooLong},
      {"DEMO", u"", simhost::kShareNameEmpty},
      {"DEMO", u"   ", simhost::kShareNameEmpty},
      {"DEMO", u"BAD NAME", simhost::kShareNameCharacterNotAllowed},
      {"DEMO", u" LEAD", simhost::kShareNameCharacterNotAllowed},
      {"DEMO", u"*ALL", simhost::kShareNameCharacterNotAllowed},
      {"DEMO", u"A/B", simhost::kShareNameCharacterNotAllowed},
      {"DEMO", u"\u00C9COLE", simhost::kShareNameCharacterNotAllowed},  // CCSID 37 has the É
      {"DEMO", u"\u540D\u524D", simhost::kShareNameNotEncodable},
      {"DEMO", u"ABC\u20AC", simhost::kShareNameNotEncodable},  // 37 predates the euro
      {"MIDDLE", u"\u00C4NDERN", simhost::kShareNameCharacterNotAllowed},
      {"WIDE", u"ABCDEF", simhost::kShareNameAccepted},
      {"WIDE", u"ABCDEFG", simhost::kShareNameTooLong},
      {"WIDE", u"\u540D\u524D", simhost::kShareNameCharacterNotAllowed},
  };
  for (const Case& c : cases) {
    // The index comes from the distance between c and the start of the array, which works only
    // because the loop takes each case by reference.
    SCOPED_TRACE(std::string(c.system) + " case " + std::to_string(&c - cases));
    EXPECT_EQ(Verdict(c.system, c.name), c.verdict);
  }
}

TEST_F(CheckShareNameTest, TheCheckIsLoggedAndAddsNoShare) {
  std::size_t before = Shares("DEMO").size();
  ASSERT_EQ(Verdict("DEMO", u"NEWONE"), simhost::kShareNameAccepted);
  EXPECT_EQ(Shares("DEMO").size(), before);
  // The shares are read between the check and this line, so the expectations below also need that
  // read to leave no log entry.
  simhost::JobLogEntry entry = LastLogEntry("DEMO");
  EXPECT_EQ(entry.program, "QSYS/QZLSCKSN");
  EXPECT_EQ(entry.Find("share"), "NEWONE");
  EXPECT_EQ(entry.Find("result"), "0");
}

TEST_F(CheckShareNameTest, MalformedParametersEndTheCallWithTheirMessage) {
  // NAME is 4 UTF-16 units, or 8 bytes, so any other length put in the third parameter contradicts
  // the bytes beside it.
  auto withLength = [](std::int32_t length) {
    transport::CallRequest request = CheckShareNameCall("DEMO", u"NAME");
    request.parameters[2].data = Be32(length);
    return request;
  };
  transport::CallRequest otherCcsid = CheckShareNameCall("DEMO", u"NAME");
  // Only the CCSID in the fourth parameter changes; the bytes and their length still agree.
  otherCcsid.parameters[3].data = Be32(37);
  transport::CallRequest oddBytes = CheckShareNameCall("DEMO", u"NAME");
  oddBytes.parameters[1].data.pop_back();
  // With one byte gone the name has 7 bytes, and the length is set to 7 as well. Otherwise the
  // call would be refused for the mismatch, not for the odd length.
  oddBytes.parameters[2].data = Be32(7);
  transport::CallRequest shortList = CheckShareNameCall("DEMO", u"NAME");
  shortList.parameters.pop_back();
  struct Case {
    const char* what;
    transport::CallRequest request;
    const char* id;
  } cases[] = {
      {"length beside the bytes", withLength(6), "CPF3C93"},
      {"odd length", oddBytes, "CPF3C95"},
      {"not UTF-16", otherCcsid, "CPF3C95"},
      {"four parameters", shortList, "CPF3C90"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    transport::CallReply reply = Call(c.request);
    ASSERT_EQ(reply.status, Status::Failed);
    // The count is asserted first because the next line reads the first message.
    ASSERT_EQ(reply.messages.size(), 1u);
    EXPECT_EQ(reply.messages[0].id, c.id);
  }
}

}  // namespace
