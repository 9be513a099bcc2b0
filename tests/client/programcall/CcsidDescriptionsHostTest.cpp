// The CCSID description service over the simulated host: what a system lists, descriptions
// with their buffer sizes in and out, CCSIDs the host does not know, a service that keeps
// answering after the host is gone, and systems that cannot be reached.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "client/programcall/PcCcsidDescriptions.h"
#include "client/programcall/PcHostConnection.h"
#include "client/programcall/PcLastFailure.h"
#include "platform/extras/TextEdges.h"
#include "simhost/HostCcsids.h"
#include "tests/client/support/SimulatedHostConnection.h"

namespace {

// Opens the CCSID description service over a simulated host and holds its answers to the host's
// own CCSID table. Each test asks the fixture for a service and receives it in a ServicePtr, which
// closes it when the test body ends, before the fixture's connection goes. Lookups then run by
// position or by CCSID, and two tests remove the host transport to show that opening needs it and
// describing does not.
struct CloseService {
  void operator()(PcCcsidDescriptions* service) const { PcCloseCcsidDescriptions(service); }
};
using ServicePtr = std::unique_ptr<PcCcsidDescriptions, CloseService>;

class CcsidDescriptionsHostTest : public testing::Test {
 protected:
  // A failed open gives a null pointer, which unique_ptr does not pass to its deleter, so a test
  // can compare the result with nullptr and drop it.
  ServicePtr Open(LPCWSTR system, int* returnCode) {
    return ServicePtr(PcOpenCcsidDescriptions(system, returnCode));
  }

  testsupport::SimulatedHostConnection connection_;
};

TEST_F(CcsidDescriptionsHostTest, ASystemListsEveryCcsidOfTheHostWithItsDescription) {
  int returnCode = -1;
  ServicePtr service = Open(_T("MIDDLE"), &returnCode);  // a CCSID 273 system
  ASSERT_EQ(returnCode, 0) << win32::Utf16ToUtf8(PcGetLastFailure().text);
  const auto table = simhost::HostCcsids();
  // The loop reads the service by the table's indexes, so a differing count ends the test here.
  // Both must also have the same order, since position i has to give the same CCSID.
  ASSERT_EQ(PcCcsidCount(service.get()), static_cast<int>(table.size()));
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(table[i].ccsid);
    EXPECT_EQ(PcCcsidAt(service.get(), static_cast<int>(i)), static_cast<DWORD>(table[i].ccsid));
    WCHAR buffer[512] = {};
    DWORD bytes = sizeof(buffer);
    int described = -1;
    PcDescribeCcsid(service.get(), static_cast<DWORD>(table[i].ccsid), buffer, &bytes, &described);
    EXPECT_EQ(described, PC_CCSID_OK);
    EXPECT_EQ(win32::Utf16ToUtf8(buffer), table[i].description);
    // size() counts UTF-8 bytes, so this sum holds only while the host's descriptions use one-byte
    // characters.
    EXPECT_EQ(bytes, (table[i].description.size() + 1) * sizeof(WCHAR));
  }
}

// "PC Latin-1 multilingual" needs 24 characters, 48 bytes with its terminator.
TEST_F(CcsidDescriptionsHostTest, TheBufferSizeGoesInAndTheNeededSizeComesOut) {
  int returnCode = -1;
  ServicePtr service = Open(_T("DEMO"), &returnCode);
  ASSERT_EQ(returnCode, 0);
  struct Case {
    DWORD bytesIn;
    int returnCode;
    const char* text;  // what the buffer holds afterwards
  };
  // Only whole characters count: 47 bytes hold 23, which are 22 of text and the terminator, just
  // as 46 bytes do. 8 bytes hold 4, leaving three characters of text.
  const Case cases[] = {
      {1024, PC_CCSID_OK, "PC Latin-1 multilingual"},
      {48, PC_CCSID_OK, "PC Latin-1 multilingual"},
      {47, PC_CCSID_BUFFER_TOO_SMALL, "PC Latin-1 multilingua"},  // an odd byte holds nothing
      {46, PC_CCSID_BUFFER_TOO_SMALL, "PC Latin-1 multilingua"},
      {8, PC_CCSID_BUFFER_TOO_SMALL, "PC "},
      {2, PC_CCSID_BUFFER_TOO_SMALL, ""},
      {1, PC_CCSID_BUFFER_TOO_SMALL, "#"},  // not even the terminator: untouched
      {0, PC_CCSID_BUFFER_TOO_SMALL, "#"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytesIn);
    WCHAR buffer[512];
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    // Terminating after the first # makes an untouched buffer read as "#", while a size of 2
    // writes the terminator alone and reads as "".
    buffer[1] = 0;
    DWORD bytes = c.bytesIn;
    int described = -1;
    PcDescribeCcsid(service.get(), 850, buffer, &bytes, &described);
    EXPECT_EQ(described, c.returnCode);
    EXPECT_EQ(bytes, 48u);
    EXPECT_EQ(win32::Utf16ToUtf8(buffer), c.text);
  }
}

TEST_F(CcsidDescriptionsHostTest, ACcsidTheHostDoesNotKnowGivesAnEmptyText) {
  int returnCode = -1;
  ServicePtr service = Open(_T("DEMO"), &returnCode);
  ASSERT_EQ(returnCode, 0);
  // 38 lies right beside the known 37, and 70000 exceeds 16 bits, so a lookup that narrowed it
  // would search for 4464.
  for (DWORD ccsid : {0u, 38u, 65535u, 70000u}) {
    SCOPED_TRACE(ccsid);
    WCHAR buffer[16] = {u'#', u'#', 0};
    DWORD bytes = sizeof(buffer);
    int described = -1;
    PcDescribeCcsid(service.get(), ccsid, buffer, &bytes, &described);
    EXPECT_EQ(described, PC_CCSID_UNKNOWN);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(bytes, sizeof(WCHAR));
  }
}

TEST_F(CcsidDescriptionsHostTest, AnOpenServiceAnswersWithoutTheHost) {
  int returnCode = -1;
  ServicePtr service = Open(_T("DEMO"), &returnCode);
  ASSERT_EQ(returnCode, 0);
  // With the transport gone, the text can come only from what opening the service loaded.
  PcSetHostTransport(nullptr);
  WCHAR buffer[64] = {};
  DWORD bytes = sizeof(buffer);
  int described = -1;
  PcDescribeCcsid(service.get(), 37, buffer, &bytes, &described);
  EXPECT_EQ(described, PC_CCSID_OK);
  EXPECT_EQ(win32::Utf16ToUtf8(buffer), "EBCDIC US English, Canada, Netherlands, Portugal");
}

TEST_F(CcsidDescriptionsHostTest, ASystemThatCannotBeReachedOpensNothing) {
  int returnCode = -1;
  PcClearLastFailure();
  EXPECT_EQ(Open(_T("NOSUCH"), &returnCode), nullptr);
  EXPECT_EQ(returnCode, PC_FAILURE_UNREACHABLE);
  const PcFailure failure = PcGetLastFailure();
  EXPECT_EQ(failure.kind, PC_FAILURE_UNREACHABLE);
  EXPECT_NE(win32::Utf16ToUtf8(failure.text).find("NOSUCH"), std::string::npos);

  // DEMO opens in the tests above, so here the absent transport alone makes it unreachable.
  PcSetHostTransport(nullptr);
  EXPECT_EQ(Open(_T("DEMO"), &returnCode), nullptr);
  EXPECT_EQ(returnCode, PC_FAILURE_UNREACHABLE);
}

}  // namespace
