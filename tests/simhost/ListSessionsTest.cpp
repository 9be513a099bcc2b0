// "QSYS/QZLSLSTS" session lists through the in-process transport: a golden entry, the
// identifiers at the edges, receivers too short for the list, the requests the host refuses,
// ended sessions leaving the list, and the sessions the store takes and populate makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/simhost/ShareProgramFixture.h"

namespace {

using hostbytes::Be32;
using hostbytes::Bytes;
using hostbytes::Ebcdic;
using hostbytes::FromEbcdic;
using hostbytes::Join;
using hostbytes::ReadBe32;
using hostbytes::Slice;
using Status = transport::CallReply::Status;

constexpr std::size_t kFixedLength = 62;

// A QZLSLSTS call laid out here, on its own: receiver, its length, list information, format,
// error code.
transport::CallRequest SessionListCall(const std::string& system, std::int32_t receiverLength,
                                       const std::string& format = "ZLSS0100") {
  // The five parameters are placed by position and the tests change them by index: 0 is the
  // receiver, 4 the error code. Host messages count the same parameters from 1.
  transport::CallRequest request;
  request.system = system;
  request.program = "QSYS/QZLSLSTS";
  auto output = [](std::uint32_t length) {
    transport::Parameter parameter;
    parameter.usage = transport::Usage::Output;
    parameter.outputLength = length;
    return parameter;
  };
  // Usage is a default argument because the error code is the one parameter here that is sent as
  // input/output.
  auto input = [](Bytes data, transport::Usage usage = transport::Usage::Input) {
    transport::Parameter parameter;
    parameter.usage = usage;
    parameter.data = std::move(data);
    return parameter;
  };
  // A receiver length of -1 turns into 4294967295 as the output's size and keeps the bits of -1 in
  // the second parameter, so both sides still match when the refusal reports them.
  request.parameters = {output(static_cast<std::uint32_t>(receiverLength)),
                        input(Be32(receiverLength)), output(65), input(Ebcdic(format, 8)),
                        input(Be32(0), transport::Usage::InputOutput)};
  return request;
}

// One entry as read from the receiver at the offsets of the layout.
struct SessionEntryView {
  std::int32_t entryLength = 0;
  // Kept as the eight raw bytes, so that identifiers are compared in the byte order in which the
  // host sent them, negative ones included.
  Bytes id;
  std::int32_t openFiles = 0;
  // The 13 characters CYYMMDDHHMMSS as sent, not turned back into the store's form.
  std::string started;
  std::string user;
  std::string workstation;
  std::string address;
};

// Walks the receiver by the length each entry gives for itself, since entries vary with their
// address. It needs whole entries with positive lengths; an empty receiver gives an empty result.
std::vector<SessionEntryView> ParseSessionEntries(std::span<const std::uint8_t> receiver) {
  std::vector<SessionEntryView> entries;
  for (std::size_t at = 0; at < receiver.size();) {
    SessionEntryView entry;
    entry.entryLength = ReadBe32(receiver, at);
    // Cuts out one entry first, so the offsets below and the address displacement all count from
    // the start of that entry and not of the receiver.
    auto bytes = Slice(receiver, at, static_cast<std::size_t>(entry.entryLength));
    auto id = Slice(bytes, 4, 8);
    entry.id.assign(id.begin(), id.end());
    entry.openFiles = ReadBe32(bytes, 12);
    entry.started = FromEbcdic(Slice(bytes, 16, 13));
    entry.user = FromEbcdic(Slice(bytes, 29, 10));
    entry.workstation = FromEbcdic(Slice(bytes, 39, 15));
    // The address is found through its displacement at 54 and its length at 58, not at a fixed
    // place. The length excludes the padding, so no zero bytes reach the text.
    entry.address = FromEbcdic(Slice(bytes, static_cast<std::size_t>(ReadBe32(bytes, 54)),
                                     static_cast<std::size_t>(ReadBe32(bytes, 58))));
    entries.push_back(std::move(entry));
    // The entry length includes the padding, so this lands on the next entry's first byte.
    at += static_cast<std::size_t>(entry.entryLength);
  }
  return entries;
}

// Gives a session that the store accepts. The golden entry relies on the fixed values below: 5
// open files and a start that is listed as 1261224070509.
simhost::Session MakeSession(std::int64_t id, std::string user, std::string workstation,
                             std::string address) {
  simhost::Session session;
  session.id = simhost::SessionIdOf(id);
  session.user = std::move(user);
  session.workstationName = std::move(workstation);
  session.workstationAddress = std::move(address);
  session.openFiles = 5;
  session.started = "2026-12-24 07:05:09";
  return session;
}

class ListSessionsTest : public ShareProgramFixture {
 protected:
  // The default of 8192 bytes has room for 73 entries of the largest size, 112 bytes, which is
  // more than the seeded systems need.
  transport::CallReply ListSessions(const std::string& system, std::int32_t receiverLength = 8192) {
    return Call(SessionListCall(system, receiverLength));
  }

  // Returns users in list order. A call that did not complete is reported by the EXPECT, and the
  // check for missing outputs then keeps outputs[0] from being read.
  std::vector<std::string> ListedUsers(const std::string& system) {
    transport::CallReply reply = ListSessions(system);
    EXPECT_EQ(reply.status, Status::Completed) << reply.failureText;
    std::vector<std::string> users;
    if (reply.outputs.empty()) return users;
    for (const auto& entry : ParseSessionEntries(reply.outputs[0])) users.push_back(entry.user);
    return users;
  }
};

TEST_F(ListSessionsTest, AnEntryMatchesTheHostLayoutByteForByte) {
  // A new system holds no other sessions, so the whole receiver is this one entry.
  AddSystem("GOLD", "060100");
  // The identifier's eight bytes all differ, so any wrong byte order shows in the comparison.
  ASSERT_TRUE(host_->AddSession("GOLD", MakeSession(0x0102030405060708, "ZOE", "PC-ZOE",
                                                    "2001:db8::5"))
                  .ok());
  transport::CallReply reply = ListSessions("GOLD");
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  // The fixed fields end at 62 and the address adds 11, which makes 73; the next multiple of 4 is
  // 76, hence three zero bytes. In the start time the leading 1 stands for the years 20xx,
  // followed by 26, 12, 24 and 07, 05, 09.
  Bytes golden = Join({
      Be32(76),                                        // entry length: 73 rounded up to 4
      Bytes{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08},  // identifier, big-endian
      Be32(5),                                         // open files
      Ebcdic("1261224070509", 13),                     // started, CYYMMDDHHMMSS
      Ebcdic("ZOE", 10),                               // user
      Ebcdic("PC-ZOE", 15),                            // workstation name
      Be32(62),                                        // displacement of the address
      Be32(11),                                        // its length in bytes
      Ebcdic("2001:db8::5"),                           // the address
      Bytes{0, 0, 0},                                  // padding to the entry length
  });
  EXPECT_EQ(reply.outputs[0], golden);
  auto information = hostbytes::ParseListInformation(reply.outputs[2]);
  EXPECT_EQ(information.total, 1);
  EXPECT_EQ(information.returned, 1);
  EXPECT_EQ(information.entryLength, 0);
  EXPECT_EQ(information.complete, "C");
}

TEST_F(ListSessionsTest, MiddleListsTheEdgeIdentifiersFromBothKindsOfAddress) {
  transport::CallReply reply = ListSessions("MIDDLE");
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  auto entries = ParseSessionEntries(reply.outputs[0]);
  // The identifiers test a value just beyond 32 bits and signed values: those of IRIS and JONAS
  // are 1234567890123456789 and its negative, in two's complement.
  struct Expected {
    const char* user;
    Bytes id;
    const char* address;
  } expected[] = {
      {"GRETA", {0, 0, 0, 1, 0, 0, 0, 0}, "192.0.2.77"},                          // 2^32
      {"HUGO", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xD6}, "2001:db8:0:4::77"},  // -42
      {"IRIS", {0x11, 0x22, 0x10, 0xF4, 0x7D, 0xE9, 0x81, 0x15}, "2001:db8:0:1::9"},
      {"JONAS", {0xEE, 0xDD, 0xEF, 0x0B, 0x82, 0x16, 0x7E, 0xEB}, "198.51.100.23"},
  };
  // Has to stop the test on a mismatch, because the loop reads entries 2 to 5 by index.
  ASSERT_EQ(entries.size(), 6u);
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    // The first two entries, EMIL's and the one from PC-DORA, are skipped; the four edge
    // identifiers follow them.
    const SessionEntryView& entry = entries[2 + i];
    SCOPED_TRACE(expected[i].user);
    EXPECT_EQ(entry.user, expected[i].user);
    EXPECT_EQ(entry.id, expected[i].id);
    EXPECT_EQ(entry.address, expected[i].address);
    EXPECT_EQ(entry.entryLength % 4, 0);
  }
}

TEST_F(ListSessionsTest, AShortReceiverTakesTheWholeEntriesThatFit) {
  transport::CallReply whole = ListSessions("MIDDLE");
  ASSERT_EQ(whole.status, Status::Completed) << whole.failureText;
  auto entries = ParseSessionEntries(whole.outputs[0]);
  ASSERT_EQ(entries.size(), 6u);
  // The lengths for the cases are taken from a full reply rather than written down, so they stay
  // right if the seeded sessions change their addresses.
  const auto first = static_cast<std::int32_t>(entries[0].entryLength);
  const auto all = static_cast<std::int32_t>(whole.outputs[0].size());
  // Pairs of receiver length and entries expected. Each edge is tried from both sides: one byte
  // under the first entry gives none, its exact length gives one, and one byte under the whole
  // list loses the last entry and gives five.
  struct Case {
    std::int32_t length;
    std::int32_t returned;
  } cases[] = {{0, 0}, {first - 1, 0}, {first, 1}, {first + 1, 1}, {all - 1, 5}, {all, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    transport::CallReply reply = ListSessions("MIDDLE", c.length);
    ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
    EXPECT_LE(reply.outputs[0].size(), static_cast<std::size_t>(c.length));
    EXPECT_EQ(ParseSessionEntries(reply.outputs[0]).size(), static_cast<std::size_t>(c.returned));
    auto information = hostbytes::ParseListInformation(reply.outputs[2]);
    // The total stays 6 however little fits, which tells a caller that more entries exist than
    // were returned.
    EXPECT_EQ(information.total, 6);
    EXPECT_EQ(information.returned, c.returned);
    EXPECT_EQ(information.complete, c.returned == 6 ? "C" : "P");
  }
}

TEST_F(ListSessionsTest, RequestsTheHostRefuses) {
  // Removes the error code, the last parameter; the count of 4 is then what the refusal carries.
  transport::CallRequest fourParameters = SessionListCall("DEMO", 512);
  fourParameters.parameters.pop_back();
  // The program is told 512 bytes while the receiver has 100. Both numbers come back in the
  // substitution data, the told length first.
  transport::CallRequest longerThanGiven = SessionListCall("DEMO", 512);
  longerThanGiven.parameters[0].outputLength = 100;
  // Index 4 is the fifth parameter, so the refusal names 5, followed by the usage that was
  // expected in 12 characters.
  transport::CallRequest errorCodeAsInput = SessionListCall("DEMO", 512);
  errorCodeAsInput.parameters[4].usage = transport::Usage::Input;
  struct Case {
    const char* what;
    transport::CallRequest request;
    const char* id;
    Bytes substitution;
  } cases[] = {
      {"share list format", SessionListCall("DEMO", 512, "ZLSL0100"), "CPF3C91",
       Ebcdic("ZLSL0100", 8)},
      {"four parameters", fourParameters, "CPF3C90", Be32(4)},
      {"receiver length beyond the receiver", longerThanGiven, "CPF3C92",
       Join({Be32(512), Be32(100)})},
      {"negative receiver length", SessionListCall("DEMO", -1), "CPF3C92",
       Join({Be32(-1), Be32(-1)})},
      {"error code as input only", errorCodeAsInput, "CPF3C94",
       Join({Be32(5), Ebcdic("input/output", 12)})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRefusal(Call(c.request), c.id, c.substitution);
  }
}

TEST_F(ListSessionsTest, EndedSessionsLeaveTheList) {
  // Two ways to end sessions: by identifier, here the bytes of -42, which is HUGO's session, and
  // then by workstation name with the identifier left as zeros.
  transport::CallReply ended = Call(
      hostbytes::EndSessionsCall("MIDDLE", "*SESSID", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xD6}));
  ASSERT_EQ(ended.status, Status::Completed) << ended.failureText;
  ASSERT_EQ(Call(hostbytes::EndSessionsCall("MIDDLE", "PC-DORA", Bytes(8, 0))).status,
            Status::Completed);
  EXPECT_EQ(ListedUsers("MIDDLE"), (std::vector<std::string>{"EMIL", "GRETA", "IRIS", "JONAS"}));
}

TEST_F(ListSessionsTest, AnEmptyServerGivesACompleteListOfNoEntries) {
  AddSystem("QUIET", "050100", 273);
  transport::CallReply reply = ListSessions("QUIET");
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  EXPECT_TRUE(reply.outputs[0].empty());
  auto information = hostbytes::ParseListInformation(reply.outputs[2]);
  EXPECT_EQ(information.total, 0);
  // Nothing to list counts as complete, unlike a receiver of 0 bytes for a list that does have
  // entries, which is marked P.
  EXPECT_EQ(information.complete, "C");
}

TEST_F(ListSessionsTest, TheStoreRefusesSessionsItCouldNotList) {
  // The text limits are the widths in the entry: 10 for the user, 15 for the workstation and 50
  // for the address. The start has to be a full date and time that exists in the calendar, before
  // the year 2100.
  struct Case {
    const char* what;
    void (*spoil)(simhost::Session& session);
  } cases[] = {
      {"user of 11 characters", [](simhost::Session& s) { s.user = "ABCDEFGHIJK"; }},
      {"no user", [](simhost::Session& s) { s.user.clear(); }},
      {"workstation of 16 characters", [](simhost::Session& s) { s.workstationName = "WORKSTATION-0016"; }},
      {"address of 51 characters", [](simhost::Session& s) { s.workstationAddress.assign(51, '1'); }},
      {"negative open files", [](simhost::Session& s) { s.openFiles = -1; }},
      {"start without seconds", [](simhost::Session& s) { s.started = "2026-12-24 07:05"; }},
      {"start on 30 February", [](simhost::Session& s) { s.started = "2026-02-30 07:05:09"; }},
      {"start at hour 24", [](simhost::Session& s) { s.started = "2026-12-24 24:00:00"; }},
      {"start in 2100", [](simhost::Session& s) { s.started = "2100-01-01 00:00:00"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built anew for each case, so that a case spoils one field of an otherwise valid session and
    // does not inherit the damage of the case before.
    simhost::Session session = MakeSession(77, "VERA", "PC-VERA", "192.0.2.99");
    c.spoil(session);
    simhost::Status status = host_->AddSession("DEMO", session);
    EXPECT_EQ(status.code(), simhost::Status::Code::InvalidArgument) << status.message();
  }
  // DEMO still has its three seeded sessions, so none of the refused ones was stored.
  EXPECT_EQ(Sessions("DEMO").size(), 3u);
  // The counterpart of the refused dates: 29 February exists in 2028, and 23:59:59 is the last
  // second of a day.
  simhost::Session leapDay = MakeSession(78, "VERA", "PC-VERA", "192.0.2.99");
  leapDay.started = "2028-02-29 23:59:59";
  EXPECT_TRUE(host_->AddSession("DEMO", leapDay).ok());
  EXPECT_EQ(host_->AddSession("DEMO", leapDay).code(), simhost::Status::Code::AlreadyExists);
}

TEST_F(ListSessionsTest, ASessionOfUnknownStartIsListedWithABlankTime) {
  AddSystem("GOLD", "060100");
  simhost::Session session = MakeSession(5, "ZOE", "PC-ZOE", "192.0.2.5");
  // An empty start is accepted as unknown, whereas one that is merely cut short is refused.
  session.started.clear();
  ASSERT_TRUE(host_->AddSession("GOLD", session).ok());
  transport::CallReply reply = ListSessions("GOLD");
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  // Bytes 16 to 28 hold the start time; they have to be EBCDIC blanks and not zeros.
  EXPECT_EQ(Bytes(reply.outputs[0].begin() + 16, reply.outputs[0].begin() + 29), Ebcdic("", 13));
}

TEST_F(ListSessionsTest, PopulateAddsSessionsFromBothKindsOfAddressAndSkipsTakenOnes) {
  AddSystem("BUSY", "060100");
  ASSERT_TRUE(host_->Populate("BUSY", {.sessions = 40}).ok());
  // The second run goes on at number 41 instead of failing on the numbers in use, which gives 50
  // sessions in all.
  ASSERT_TRUE(host_->Populate("BUSY", {.sessions = 10}).ok());
  // An entry has at most 62 + 50 = 112 bytes, so 5600 bytes take 50 entries whatever their
  // addresses are.
  transport::CallReply reply = ListSessions("BUSY", 50 * 112);
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  auto entries = ParseSessionEntries(reply.outputs[0]);
  ASSERT_EQ(entries.size(), 50u);
  std::size_t ipv6 = 0;
  // Of the two kinds of address only IPv6 contains a colon; half of the generated sessions have to
  // use it.
  for (const auto& entry : entries) ipv6 += entry.address.find(':') != std::string::npos ? 1 : 0;
  EXPECT_EQ(ipv6, 25u);
  EXPECT_EQ(entries[0].user, "GU0000001");
  // Being numbered 50, the last entry shows that the second run took new numbers and that the list
  // runs in their order.
  EXPECT_EQ(entries[49].workstation, "GW0000050");
  EXPECT_EQ(host_->Populate("BUSY", {.sessions = -1}).code(), simhost::Status::Code::InvalidArgument);
}

}  // namespace
