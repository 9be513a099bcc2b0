// "QSYS/QZLSENSS" through the in-process transport: the session form by identifier or by
// workstation on every release, the expanded form only from 060100, and the refusals, each
// with its substitution data and the sessions left as they were.
#include <gtest/gtest.h>

#include "tests/simhost/ShareProgramFixture.h"

namespace {

using hostbytes::Be32;
using hostbytes::Bytes;
using hostbytes::Ebcdic;
using hostbytes::EndSessionsCall;
using hostbytes::Join;
using Status = transport::CallReply::Status;

// The identifiers of the seeded sessions end in their number on the system.
Bytes SeededId(std::uint8_t number) { return {0, 0, 0, 0, 0x5E, 0x55, 0x10, number}; }

// The order of the sessions is kept, so comparing two results checks their order as well as who is
// left.
std::vector<std::string> Users(const std::vector<simhost::Session>& sessions) {
  std::vector<std::string> users;
  for (const auto& session : sessions) users.push_back(session.user);
  return users;
}

class EndSessionsTest : public ShareProgramFixture {};

// Each case removes one seeded session and expects the others in their old order: DEMO starts with
// ALICE, BRUNO and CHEN, and ending number 2 leaves ALICE and CHEN. LEGACY has a single session,
// so its list becomes empty.
TEST_F(EndSessionsTest, SessionIdEndsThatSessionOnEveryRelease) {
  struct Case {
    const char* system;
    std::uint8_t number;
    std::vector<std::string> left;
  } cases[] = {
      {"DEMO", 2, {"ALICE", "CHEN"}},
      {"MIDDLE", 1, {"EMIL", "GRETA", "HUGO", "IRIS", "JONAS"}},
      {"LEGACY", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    transport::CallReply reply = Call(EndSessionsCall(c.system, "*SESSID", SeededId(c.number)));
    ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
    EXPECT_EQ(reply.outputs[1], Be32(0));
    EXPECT_EQ(Users(Sessions(c.system)), c.left);
  }
}

TEST_F(EndSessionsTest, AWorkstationNameOrAddressEndsAllItsSessions) {
  // This session shares its workstation name with the seeded session of ALICE but has its own
  // identifier and user, so a call by name has two sessions to end.
  simhost::Session second;
  second.id = {0, 0, 0, 0, 0x5E, 0x55, 0x20, 0x01};
  second.user = "ALICE2";
  second.workstationName = "PC-ALICE";
  second.workstationAddress = "192.0.2.10";
  ASSERT_TRUE(host_->AddSession("DEMO", second).ok());

  // The name is sent in lower case and still matches PC-ALICE. The identifier parameter keeps its
  // eight bytes, all zero, because the first parameter does the selecting here.
  transport::CallReply byName = Call(EndSessionsCall("DEMO", "pc-alice", Bytes(8, 0)));
  ASSERT_EQ(byName.status, Status::Completed) << byName.failureText;
  EXPECT_EQ(LastLogEntry("DEMO").Find("ended"), "2");
  EXPECT_EQ(Users(Sessions("DEMO")), (std::vector<std::string>{"BRUNO", "CHEN"}));

  transport::CallReply byAddress = Call(EndSessionsCall("DEMO", "192.0.2.33", Bytes(8, 0)));
  ASSERT_EQ(byAddress.status, Status::Completed) << byAddress.failureText;
  EXPECT_EQ(Users(Sessions("DEMO")), std::vector<std::string>{"BRUNO"});
}

TEST_F(EndSessionsTest, TheExpandedFormEndsTheSessionsOfAnAddressFrom060100) {
  transport::CallReply reply =
      Call(EndSessionsCall("DEMO", "*EXPANDED", Ebcdic("2001:DB8::1A2B", 50)));
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  EXPECT_EQ(Users(Sessions("DEMO")), (std::vector<std::string>{"ALICE", "CHEN"}));
}

TEST_F(EndSessionsTest, TheExpandedFormIsAValueNotValidBelow060100) {
  // LATE is a release between MIDDLE's test and the first one that accepts the form, so the
  // refusal is not tied to a single old system.
  AddSystem("LATE", "050300");
  for (const char* system : {"MIDDLE", "LATE"}) {
    SCOPED_TRACE(system);
    auto before = Users(Sessions(system));
    // The substitution data names parameter 1 and repeats the refused value in 15 bytes.
    ExpectRefusal(Call(EndSessionsCall(system, "*EXPANDED", Ebcdic("192.0.2.41", 50))), "CPF3C95",
                  Join({Be32(1), Ebcdic("*EXPANDED", 15)}));
    EXPECT_EQ(Users(Sessions(system)), before);
  }
}

TEST_F(EndSessionsTest, RefusalsCarryTheirDataAndEndNoSession) {
  // For CPF3C93 the data is the parameter number, the length sent and the length expected: 3, 50,
  // 8 when an identifier comes in the expanded size, and 3, 8, 50 the other way round. The two
  // CPFB6B messages carry back the identifier or the 50-byte workstation instead.
  struct Case {
    const char* what;
    transport::CallRequest request;
    const char* id;
    Bytes substitution;
  } cases[] = {
      {"unknown identifier", EndSessionsCall("DEMO", "*SESSID", SeededId(9)), "CPFB6B0",
       SeededId(9)},
      {"workstation without sessions", EndSessionsCall("DEMO", "PC-NOBODY", Bytes(8, 0)), "CPFB6B1",
       Ebcdic("PC-NOBODY", 50)},
      {"expanded address without sessions",
       EndSessionsCall("DEMO", "*EXPANDED", Ebcdic("2001:db8::ffff", 50)), "CPFB6B1",
       Ebcdic("2001:db8::ffff", 50)},
      {"blank selector", EndSessionsCall("DEMO", "", Bytes(8, 0)), "CPF3C95",
       Join({Be32(1), Ebcdic("", 15)})},
      {"identifier of the expanded size", EndSessionsCall("DEMO", "*SESSID", Ebcdic("", 50)),
       "CPF3C93", Join({Be32(3), Be32(50), Be32(8)})},
      {"address of the session size", EndSessionsCall("DEMO", "*EXPANDED", Bytes(8, 0)), "CPF3C93",
       Join({Be32(3), Be32(8), Be32(50)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRefusal(Call(c.request), c.id, c.substitution);
  }
  transport::CallRequest twoParameters = EndSessionsCall("DEMO", "*SESSID", SeededId(1));
  // Dropping the last of the three parameters leaves two, and the refusal reports that count.
  twoParameters.parameters.pop_back();
  ExpectRefusal(Call(twoParameters), "CPF3C90", Be32(2));
  // All the refused calls ran against the same host, so one count at the end covers them together.
  EXPECT_EQ(Sessions("DEMO").size(), 3u);

  transport::CallReply unknown = Call(EndSessionsCall("DEMO", "*SESSID", SeededId(9)));
  ASSERT_EQ(unknown.messages.size(), 1u);
  // The message shows the eight identifier bytes as 16 hexadecimal digits, leading zeros included.
  EXPECT_EQ(hostbytes::FromEbcdic(unknown.messages[0].text), "Session 000000005E551009 not found.");
}

}  // namespace
