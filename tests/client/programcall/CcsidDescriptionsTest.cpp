// The CCSID description service against golden host replies: the listing it asks for and how it
// reads the entries, the second call when the first receiver was too short, and every malformed
// reply refused as such, with nothing opened.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/programcall/PcCcsidDescriptions.h"
#include "client/programcall/PcLastFailure.h"
#include "platform/extras/TextEdges.h"
#include "tests/client/programcall/HostTest.h"

namespace pctest {
namespace {

using hostbytes::Ebcdic;
using hostbytes::ReadBe32;

// Builds host replies byte by byte, scripts them into the test host and checks what opening the
// CCSID description service makes of them. Entry and ListInformation produce the two output
// blocks, Listing arranges them as one reply, and the reply has to be queued before Open, which
// makes the call. Tests then inspect the recorded requests, the entries the service kept, or the
// return code and latest failure when nothing opened.
struct CloseService {
  void operator()(PcCcsidDescriptions* service) const { PcCloseCcsidDescriptions(service); }
};
using ServicePtr = std::unique_ptr<PcCcsidDescriptions, CloseService>;

// The bytes of receiver expected for each entry: 128 entries make 17408 bytes in the first
// request, and 200 entries make 27200 in a repeated one.
constexpr std::int32_t kEntryMaximum = 136;

// One CCSD0100 entry: binaries, then the description, padded to a multiple of 4.
Bytes Entry(std::int32_t ccsid, const std::string& description) {
  // Adding 3 before dividing rounds the length up: "EBCDIC US" has 9 bytes, so 16 + 9 = 25 becomes
  // 28 and three zero bytes follow the text. The length field holds the padded 28 while the fourth
  // binary keeps the true 9. The 16 in third place is where the text starts, right after the four
  // binaries.
  Bytes text = Ebcdic(description);
  const auto length = static_cast<std::int32_t>((16 + text.size() + 3) / 4 * 4);
  Bytes entry = Join({Be32(length), Be32(ccsid), Be32(16), Be32(static_cast<std::int32_t>(text.size())), text});
  entry.resize(static_cast<std::size_t>(length), 0);
  return entry;
}

// The parts add up to 65 bytes, the length the service must ask for: four binaries (16), the
// completeness flag (1), 13, 1 and 34. The flag follows from the counts, "C" when all entries were
// returned and "P" otherwise, so a case with unequal counts also says that the list is partial.
Bytes ListInformation(std::int32_t total, std::int32_t returned) {
  return Join({Be32(total), Be32(returned), Be32(0), Be32(0), Ebcdic(total == returned ? "C" : "P", 1),
               Ebcdic("1261224120000", 13), Ebcdic("0", 1), Bytes(34, 0)});
}

// The outputs of a completed listing, one per parameter.
std::vector<Bytes> Listing(Bytes receiver, Bytes information) {
  // The second and fourth parameters are input only and so return nothing, but they still need an
  // empty place to keep the outputs aligned with the five parameters.
  return {std::move(receiver), {}, std::move(information), {}, Be32(0)};
}

// A return code other than PC_CCSID_OK comes back in angle brackets, so a failed lookup cannot be
// mistaken for a known CCSID whose description is empty.
std::string Description(PcCcsidDescriptions* service, DWORD ccsid) {
  WCHAR buffer[128] = {};
  DWORD bytes = sizeof(buffer);
  int returnCode = -1;
  PcDescribeCcsid(service, ccsid, buffer, &bytes, &returnCode);
  return returnCode == PC_CCSID_OK ? win32::Utf16ToUtf8(buffer) : "<" + std::to_string(returnCode) + ">";
}

class CcsidDescriptionsTest : public HostTest {
 protected:
  ServicePtr Open(int* returnCode) {
    return ServicePtr(PcOpenCcsidDescriptions(_T("DEMO"), returnCode));
  }
};

TEST_F(CcsidDescriptionsTest, AsksForTheListingOnceAndKeepsTheEntriesAscending) {
  // The entries arrive as 850, 37, 1208, out of order on purpose, so the ascending positions
  // checked below show that the service sorts them.
  host().AnswerOutputs(Listing(Join({Entry(850, "PC Latin-1 multilingual"), Entry(37, "EBCDIC US"),
                                     Entry(1208, "")}),
                               ListInformation(3, 3)));
  int returnCode = -1;
  ServicePtr service = Open(&returnCode);
  ASSERT_EQ(returnCode, 0) << win32::Utf16ToUtf8(PcGetLastFailure().text);
  ASSERT_NE(service, nullptr);

  ASSERT_EQ(host().requests().size(), 1u);
  const transport::CallRequest& request = host().lastRequest();
  EXPECT_EQ(request.program, "QSYS/QTQLSTCD");
  ASSERT_EQ(request.parameters.size(), 5u);
  EXPECT_EQ(request.parameters[0].usage, transport::Usage::Output);
  EXPECT_EQ(request.parameters[0].outputLength, 128u * kEntryMaximum);
  EXPECT_EQ(request.parameters[1].data, Be32(128 * kEntryMaximum));
  EXPECT_EQ(request.parameters[2].outputLength, 65u);
  EXPECT_EQ(request.parameters[3].data, Ebcdic("CCSD0100", 8));
  EXPECT_EQ(request.parameters[4].usage, transport::Usage::InputOutput);

  ASSERT_EQ(PcCcsidCount(service.get()), 3);
  EXPECT_EQ(PcCcsidAt(service.get(), 0), 37u);
  EXPECT_EQ(PcCcsidAt(service.get(), 1), 850u);
  EXPECT_EQ(PcCcsidAt(service.get(), 2), 1208u);
  // An index outside the list gives 0, which no entry can hold because a listing with CCSID 0 is
  // refused.
  EXPECT_EQ(PcCcsidAt(service.get(), 3), 0u);
  EXPECT_EQ(PcCcsidAt(service.get(), -1), 0u);
  EXPECT_EQ(Description(service.get(), 850), "PC Latin-1 multilingual");
  EXPECT_EQ(Description(service.get(), 37), "EBCDIC US");
  EXPECT_EQ(Description(service.get(), 1208), "");  // known, without a description
  EXPECT_EQ(host().requests().size(), 1u);          // descriptions come from the one listing
}

TEST_F(CcsidDescriptionsTest, AListLongerThanTheFirstReceiverIsAskedAgainWithRoomForAll) {
  // One entry of 200 came back, so the service must call again, now sizing the receiver by the
  // total of 200 instead of its first guess of 128.
  host().AnswerOutputs(Listing(Entry(37, "EBCDIC US"), ListInformation(200, 1)));
  Bytes all;
  for (std::int32_t ccsid = 1; ccsid <= 200; ++ccsid) all = Join({all, Entry(ccsid, "C" + std::to_string(ccsid))});
  // The second reply starts over and holds CCSID 37 again. It has to replace the first one, as
  // keeping both would make 37 a duplicate and give 201 entries.
  host().AnswerOutputs(Listing(all, ListInformation(200, 200)));
  int returnCode = -1;
  ServicePtr service = Open(&returnCode);
  ASSERT_EQ(returnCode, 0) << win32::Utf16ToUtf8(PcGetLastFailure().text);
  ASSERT_EQ(host().requests().size(), 2u);
  EXPECT_EQ(host().requests()[1].parameters[0].outputLength, 200u * kEntryMaximum);
  // The length passed as input must grow together with the receiver, since it tells the host how
  // much it may write.
  EXPECT_EQ(ReadBe32(host().requests()[1].parameters[1].data, 0), 200 * kEntryMaximum);
  EXPECT_EQ(PcCcsidCount(service.get()), 200);
  EXPECT_EQ(Description(service.get(), 200), "C200");
}

TEST_F(CcsidDescriptionsTest, AMalformedReplyOpensNothing) {
  struct Case {
    const char* what;
    std::vector<Bytes> outputs;
    const char* reason;  // part of the latest failure's text
  };
  // 61 characters still fit their own entry of 80 bytes, so only the limit of 60 can refuse this
  // one.
  Bytes tooLong = Entry(37, std::string(61, 'X'));
  Bytes zeroLength = Entry(37, "EBCDIC US");
  // The length 28 fits in the last byte of its big-endian field, so clearing that byte makes the
  // whole length 0.
  zeroLength[3] = 0;
  Bytes pastTheEnd = Entry(37, "EBCDIC US");
  pastTheEnd[15] = 200;  // a description longer than the entry
  const Case cases[] = {
      {"CCSID 0", Listing(Entry(0, "Zero"), ListInformation(1, 1)), "CCSID 0"},
      {"CCSID above 65535", Listing(Entry(70000, "Big"), ListInformation(1, 1)), "CCSID 70000"},
      {"a negative CCSID", Listing(Entry(-37, "Minus"), ListInformation(1, 1)), "CCSID -37"},
      {"fewer entries than counted", Listing(Entry(37, "A"), ListInformation(2, 2)),
       "counts more entries"},
      {"more entries than counted", Listing(Join({Entry(37, "A"), Entry(500, "B")}), ListInformation(1, 1)),
       "more entries came back"},
      {"more returned than in all", Listing(Entry(37, "A"), ListInformation(0, 1)), "returned of"},
      {"a negative count", Listing({}, ListInformation(0, -1)), "returned of"},
      {"a CCSID twice", Listing(Join({Entry(37, "A"), Entry(37, "B")}), ListInformation(2, 2)),
       "listed twice"},
      {"a description too long", Listing(tooLong, ListInformation(1, 1)), "longer than 60"},
      {"entry length 0", Listing(zeroLength, ListInformation(1, 1)), "entry length 0"},
      {"a description past the entry", Listing(pastTheEnd, ListInformation(1, 1)), "entry 0"},
      {"a short list information", Listing(Entry(37, "A"), Bytes(10, 0)), "malformed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host().AnswerOutputs(c.outputs);
    int returnCode = -1;
    ServicePtr service = Open(&returnCode);
    EXPECT_EQ(service, nullptr);
    EXPECT_EQ(returnCode, PC_FAILURE_MALFORMED_REPLY);
    const PcFailure failure = PcGetLastFailure();
    EXPECT_EQ(failure.kind, PC_FAILURE_MALFORMED_REPLY);
    const std::string text = win32::Utf16ToUtf8(failure.text);
    EXPECT_NE(text.find("QSYS/QTQLSTCD"), std::string::npos) << text;
    // The reason ties each case to its own check. Without it, a reply refused for some other
    // defect would pass as well.
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
  }
}

TEST_F(CcsidDescriptionsTest, AFailedCallAnswersTheKindOfItsFailure) {
  // A call that ended with host messages is reported as a different kind from one the host refused
  // outright, which the next open shows.
  transport::CallReply ended;
  ended.status = transport::CallReply::Status::Failed;
  ended.messages.push_back({"CPF3C90", Ebcdic("Parameter count not valid."), Be32(4)});
  host().Answer(ended);
  int returnCode = -1;
  EXPECT_EQ(Open(&returnCode), nullptr);
  EXPECT_EQ(returnCode, PC_FAILURE_HOST_MESSAGES);

  EXPECT_EQ(Open(&returnCode), nullptr);  // nothing scripted: the host refuses the call
  EXPECT_EQ(returnCode, PC_FAILURE_HOST);

  // The fixture's Open is fixed to DEMO, so other system names go to the service function
  // directly.
  ServicePtr unreachable(PcOpenCcsidDescriptions(_T("NOSUCH"), &returnCode));
  EXPECT_EQ(unreachable, nullptr);
  EXPECT_EQ(returnCode, PC_FAILURE_UNREACHABLE);

  // The count is taken after the earlier opens, so that any difference at the end could come only
  // from the names tried in the loop.
  const std::size_t described = host().described().size();
  // The cast is needed because a bare nullptr has a type of its own, and the braced list must
  // deduce a single element type.
  for (LPCWSTR name : {static_cast<LPCWSTR>(nullptr), _T(""), _T("../DEMO"), _T("DE MO")}) {
    ServicePtr refused(PcOpenCcsidDescriptions(name, &returnCode));
    EXPECT_EQ(refused, nullptr);
    EXPECT_EQ(returnCode, PC_FAILURE_REQUEST);
  }
  EXPECT_EQ(host().described().size(), described);  // no such name reaches the host
}

// No fixture is used, as a null service has to be answered without any host. The caller's size and
// buffer must stay as they were, and closing null must simply return.
TEST(CcsidDescriptionsWithoutService, NullIsHandledEverywhere) {
  WCHAR buffer[8] = {u'?'};
  DWORD bytes = sizeof(buffer);
  int returnCode = -1;
  PcDescribeCcsid(nullptr, 37, buffer, &bytes, &returnCode);
  EXPECT_EQ(returnCode, PC_CCSID_NO_SERVICE);
  EXPECT_EQ(bytes, sizeof(buffer));
  EXPECT_EQ(buffer[0], u'?');
  EXPECT_EQ(PcCcsidCount(nullptr), 0);
  EXPECT_EQ(PcCcsidAt(nullptr, 0), 0u);
  PcCloseCcsidDescriptions(nullptr);
}

}  // namespace
}  // namespace pctest
