// "QSYS/QTQLSTCD" through the in-process transport: golden entries, the whole table read back
// field by field, receivers too short for the list, the requests the host refuses, and the
// table itself against the converters ICU has.
#include <gtest/gtest.h>

#include <unicode/ucnv.h>

#include <algorithm>
#include <string>
#include <vector>

#include "simhost/HostCcsids.h"
#include "simhost/layouts/CcsidEntryWriter.h"
#include "simhost/layouts/HostTextCodec.h"
#include "tests/simhost/HostFixture.h"

namespace {

using hostbytes::Be32;
using hostbytes::Bytes;
using hostbytes::Ebcdic;
using hostbytes::FromEbcdic;
using hostbytes::Join;
using hostbytes::ReadBe32;
using hostbytes::Slice;
using Status = transport::CallReply::Status;

// Describes one call with defaults that the host accepts, so a test changes only the field it is
// about. receiverLength is what the call announces and provided is the room it really gives; they
// are separate so that a test can make them disagree.
struct CcsidListCall {
  std::string system = "DEMO";
  std::int32_t receiverLength = 64 * 1024;
  std::uint32_t provided = 64 * 1024;
  std::string format = "CCSD0100";
  std::size_t parameters = 5;

  transport::CallRequest Build() const {
    transport::CallRequest request;
    request.system = system;
    request.program = "QSYS/QTQLSTCD";
    auto& p = request.parameters;
    // The position here is also the index in the reply: outputs[0] is the receiver, outputs[2] the
    // list information and outputs[4] the error code.
    p.push_back({transport::Usage::Output, {}, provided});
    p.push_back({transport::Usage::Input, Be32(receiverLength), 0});
    p.push_back({transport::Usage::Output, {}, 65});
    p.push_back({transport::Usage::Input, Ebcdic(format, 8), 0});
    p.push_back({transport::Usage::InputOutput, Be32(0), 0});
    // Cuts parameters off the end, so 4 leaves out the error code. A count above 5 would append
    // default-constructed parameters.
    p.resize(parameters);
    return request;
  }
};

struct EntryView {
  std::int32_t length = 0;
  std::int32_t ccsid = 0;
  std::string description;
};

// Walks the receiver on its own reading of the layout; throws when an entry leaves the bytes.
std::vector<EntryView> ParseEntries(const Bytes& receiver) {
  std::vector<EntryView> entries;
  for (std::size_t at = 0; at < receiver.size();) {
    EntryView entry;
    entry.length = ReadBe32(receiver, at);
    entry.ccsid = ReadBe32(receiver, at + 4);
    // The displacement counts from the start of its own entry, not of the receiver, which is why
    // `at` is added when the description is sliced.
    const auto displacement = static_cast<std::size_t>(ReadBe32(receiver, at + 8));
    const auto length = static_cast<std::size_t>(ReadBe32(receiver, at + 12));
    entry.description = FromEbcdic(Slice(receiver, at + displacement, length));
    // A length of zero would keep the walk on the same entry forever, and a negative one would
    // turn into a huge step.
    if (entry.length <= 0) throw std::runtime_error("entry length " + std::to_string(entry.length));
    entries.push_back(entry);
    at += static_cast<std::size_t>(entry.length);
  }
  return entries;
}

class ListCcsidsTest : public HostFixture {
 protected:
  transport::CallReply Run(const CcsidListCall& call) { return transport_.Call(call.Build()); }
};

TEST_F(ListCcsidsTest, TheFirstEntryMatchesTheHostLayoutByteForByte) {
  CcsidListCall call;
  // Exactly the size of the first entry, so the output can be compared whole with no spare bytes
  // behind it.
  call.receiverLength = 64;
  call.provided = 64;
  transport::CallReply reply = Run(call);
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  Bytes golden = Join({
      Be32(64),  // entry length: 16 + 48, already a multiple of 4
      Be32(37),  // CCSID
      Be32(16),  // displacement of the description: right after the binaries
      Be32(48),  // description length in bytes
      Ebcdic("EBCDIC US English, Canada, Netherlands, Portugal"),
  });
  EXPECT_EQ(reply.outputs[0], golden);
  auto information = hostbytes::ParseListInformation(reply.outputs[2]);
  EXPECT_EQ(information.total, static_cast<std::int32_t>(simhost::HostCcsids().size()));
  EXPECT_EQ(information.returned, 1);
  // Partial, because the total above counts the whole table while only one entry was returned.
  EXPECT_EQ(information.complete, "P");
  EXPECT_EQ(reply.outputs[4], Be32(0));  // the error code comes back as it was sent
}

TEST_F(ListCcsidsTest, AReceiverWithRoomForEveryEntryListsTheWholeTableInOrder) {
  // The three systems have CCSIDs 37, 273 and 500. The descriptions can be read back from each
  // with the same FromEbcdic because they use only characters coded alike in all three.
  for (const char* system : {"DEMO", "MIDDLE", "LEGACY"}) {
    SCOPED_TRACE(system);
    CcsidListCall call;
    call.system = system;
    transport::CallReply reply = Run(call);
    ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
    std::vector<EntryView> entries = ParseEntries(reply.outputs[0]);
    const auto table = simhost::HostCcsids();
    // Must hold before the loop, which indexes the table by entry position.
    ASSERT_EQ(entries.size(), table.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i].ccsid, table[i].ccsid);
      EXPECT_EQ(entries[i].description, table[i].description);
      // Descriptions of any length are padded so that the next entry starts on a 4-byte boundary:
      // 16 + 23 bytes take 40.
      EXPECT_EQ(entries[i].length % 4, 0);
      EXPECT_LE(static_cast<std::size_t>(entries[i].length), simhost::kCcsidEntryMaximumLength);
    }
    auto information = hostbytes::ParseListInformation(reply.outputs[2]);
    EXPECT_EQ(information.returned, information.total);
    EXPECT_EQ(information.complete, "C");
  }
}

// Whole entries only: one byte short of the second entry leaves it out, and no room at all
// returns nothing while the total still counts every entry.
TEST_F(ListCcsidsTest, AShortReceiverTakesTheWholeEntriesThatFit) {
  struct Case {
    std::int32_t length;
    std::int32_t returned;
  };
  const std::int32_t firstTwo = 64 + 40;  // 37, then 273 "EBCDIC Austria, Germany" (16 + 23 + 1)
  // Each limit is tested from both sides: 63 bytes are one short of the first entry and 103 one
  // short of the second, while 104 hold both exactly.
  for (const Case& c : {Case{0, 0}, Case{63, 0}, Case{firstTwo - 1, 1}, Case{firstTwo, 2}}) {
    SCOPED_TRACE(c.length);
    CcsidListCall call;
    call.receiverLength = c.length;
    // Kept equal to the announced length, since the host refuses a call in which the two differ.
    call.provided = static_cast<std::uint32_t>(c.length);
    transport::CallReply reply = Run(call);
    ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
    auto information = hostbytes::ParseListInformation(reply.outputs[2]);
    EXPECT_EQ(information.returned, c.returned);
    EXPECT_EQ(information.total, static_cast<std::int32_t>(simhost::HostCcsids().size()));
    // ParseEntries walks to the end of the output, so this also requires the output to stop after
    // the last whole entry. Leftover bytes, such as the 39 behind the first entry at length 103,
    // would be taken for another entry.
    EXPECT_EQ(static_cast<std::int32_t>(ParseEntries(reply.outputs[0]).size()), c.returned);
  }
}

TEST_F(ListCcsidsTest, TheHostRefusesWhatItsParameterListDoesNotAllow) {
  struct Case {
    const char* what;
    CcsidListCall call;
    const char* message;
  };
  CcsidListCall wrongFormat;
  // Still eight characters, so it fits the format field and the refusal comes from the host, not
  // from Ebcdic.
  wrongFormat.format = "CCSD0200";
  CcsidListCall lengthDisagrees;
  // provided keeps its 64 KB default, so the announced 100 no longer matches the receiver.
  lengthDisagrees.receiverLength = 100;
  CcsidListCall negativeLength;
  negativeLength.receiverLength = -1;
  CcsidListCall tooFew;
  tooFew.parameters = 4;
  const Case cases[] = {
      {"another format", wrongFormat, "CPF3C91"},
      {"a length that is not the receiver's", lengthDisagrees, "CPF3C92"},
      {"a negative length", negativeLength, "CPF3C92"},
      {"a parameter left out", tooFew, "CPF3C90"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    transport::CallReply reply = Run(c.call);
    // Ends the whole test at the first case that is not refused; the trace names that case.
    ASSERT_EQ(reply.status, Status::Failed);
    ASSERT_EQ(reply.messages.size(), 1u);
    EXPECT_EQ(reply.messages[0].id, c.message);
  }
}

TEST_F(ListCcsidsTest, ASystemTheHostDoesNotHaveIsUnreachable) {
  CcsidListCall call;
  call.system = "NOSUCH";
  EXPECT_EQ(Run(call).status, Status::Unreachable);
}

// Every CCSID the host describes is one ICU converts, and every text CCSID a system can have
// is described.
TEST(HostCcsidTable, EveryCcsidHasAConverterAndEveryTextCcsidIsListed) {
  const auto table = simhost::HostCcsids();
  for (const simhost::HostCcsid& entry : table) {
    SCOPED_TRACE(entry.ccsid);
    // ICU functions return at once when handed a code that already holds a failure, so each pass
    // starts with a fresh one.
    UErrorCode error = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(("ibm-" + std::to_string(entry.ccsid)).c_str(), &error);
    EXPECT_TRUE(U_SUCCESS(error) && converter != nullptr) << u_errorName(error);
    // ucnv_close accepts null, so a converter that failed to open needs no branch.
    ucnv_close(converter);
    EXPECT_FALSE(entry.description.empty());
  }
  // Checked in this direction only: the table may list CCSIDs that the text codec does not know.
  for (int ccsid : simhost::HostTextCodec::KnownCcsids()) {
    EXPECT_TRUE(std::any_of(table.begin(), table.end(),
                            [&](const simhost::HostCcsid& entry) { return entry.ccsid == ccsid; }))
        << ccsid;
  }
}

}  // namespace
