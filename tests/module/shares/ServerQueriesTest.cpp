// The server questions through the module's exports: whether the server uses network
// authentication (export 86) and under which name the PC reaches it (export 215), across the
// release boundaries 040400, 050100 and 050200, with the name resolved and lower-cased where
// the server says so, and the buffer size honoured to the character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/CString.h"
#include "tests/module/shares/ShareModuleTest.h"

namespace sharestest {
namespace {

constexpr WCHAR kUntouched = u'#';

class ServerQueries : public ShareModuleTest {
 protected:
  struct Answer {
    int result = -1;
    std::string name;
  };

  // Asks with a buffer of size + 1 characters and a guard character behind it.
  Answer ServerName(const std::string& system, DWORD size) {
    std::u16string buffer(size + 2, kUntouched);
    Answer answer;
    answer.result = exports_.serverName(CString::FromUtf8(system), buffer.data(), size);
    EXPECT_EQ(buffer[size + 1], kUntouched) << "written past the buffer of " << size << " + 1";
    if (answer.result == 1) answer.name = CString(buffer.c_str()).ToUtf8();
    return answer;
  }
};

TEST_F(ServerQueries, NetworkAuthenticationIsAskedAboveRelease050100Only) {
  const struct {
    const char* system;
    const char* release;
    const char* authentication;
    int enabled;
    int calls;
  } cases[] = {
      {"OLDER", "050000", "1", 0, 0},
      {"EXACT", "050100", "1", 0, 0},  // exactly 050100 is not above it
      {"ABOVE", "050200", "1", 1, 1},
      {"OTHER", "050200", "2", 0, 1},  // only "1" counts
      {"OFF", "060100", "0", 0, 1},
      {"NEWEST", "060100", "1", 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.system);
    AddServer(c.system, c.release, "KSRV", false, c.authentication);
    module_.ClearLog();
    EXPECT_EQ(exports_.kerberos(CString::FromUtf8(c.system)), c.enabled);
    EXPECT_EQ(ListCalls(), c.calls);
    if (c.calls > 0) {
      EXPECT_EQ(HostFormats(c.system), std::vector<std::string>{"ZLSL0201"});
    }
  }
  EXPECT_EQ(exports_.kerberos(_T("NOSUCH")), 0);
}

TEST_F(ServerQueries, ServerNameByReleaseAndServerSettings) {
  const struct {
    const char* system;     // as added; asked as `asked`
    const char* asked;
    const char* release;
    const char* serverName;
    bool reachedBySystemName;
    const char* authentication;
    const char* format;
    const char* expected;
  } cases[] = {
      // Below 040400 the basic entry gives the server name, whatever else is set.
      {"OLDREL", "OLDREL", "040300", "LegacySrv", true, "0", "ZLSL0200", "LegacySrv"},
      // From 040400 exactly: the extended entry, and the system name when the PC uses it.
      {"EDGE", "EDGE", "040400", "EdgeSrv", false, "0", "ZLSL0201", "EdgeSrv"},
      {"EDGEBYNM", "EdgeByNm", "040400", "EdgeSrv", true, "0", "ZLSL0201", "EdgeByNm"},
      // Below 050200 the authentication field is not there, so nothing is resolved.
      {"NOAUTH", "NOAUTH", "050100", "MixedSrv", false, "2", "ZLSL0201", "MixedSrv"},
      {"PLAIN", "PLAIN", "050200", "MixedSrv", false, "0", "ZLSL0201", "MixedSrv"},
      {"BYNAME", "ByName", "050200", "MixedSrv", true, "0", "ZLSL0201", "ByName"},
      // Authentication in use: the server name, resolved when the resolver knows it, lower case.
      {"RESOLVE", "RESOLVE", "050200", "LocalHost", false, "2", "ZLSL0201", "localhost"},
      {"RESOLVE1", "RESOLVE1", "060100", "LocalHost", true, "1", "ZLSL0201", "localhost"},
      {"UNKNOWN", "UNKNOWN", "060100", "NOHOST.invalid", false, "2", "ZLSL0201", "nohost.invalid"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.system);
    AddServer(c.system, c.release, c.serverName, c.reachedBySystemName, c.authentication);
    Answer answer = ServerName(c.asked, 255);
    EXPECT_EQ(answer.result, 1);
    EXPECT_EQ(answer.name, c.expected);
    EXPECT_EQ(HostFormats(c.system), std::vector<std::string>{c.format});
  }
}

TEST_F(ServerQueries, NameExactlyTheBufferSizeFitsAndOneMoreDoesNot) {
  AddServer("BASIC", "040300", "EXACTSRV", false, "0");
  AddServer("EXTENDED", "060100", "EXACTSRV", false, "0");
  AddServer("RESOLVED", "060100", "EXACTSRV", false, "2");
  AddServer("SYSNAME8", "060100", "OTHER", true, "0");
  for (const char* system : {"BASIC", "EXTENDED", "RESOLVED", "SYSNAME8"}) {
    SCOPED_TRACE(system);
    const std::string expected = std::string(system) == "RESOLVED"   ? "exactsrv"
                                 : std::string(system) == "SYSNAME8" ? "SYSNAME8"
                                                                     : "EXACTSRV";
    Answer fits = ServerName(system, 8);
    EXPECT_EQ(fits.result, 1);
    EXPECT_EQ(fits.name, expected);
    EXPECT_EQ(ServerName(system, 7).result, 0);
  }
}

TEST_F(ServerQueries, LargestSizeStillCopiesTheName) {
  // size + 1 must not wrap to an empty buffer that is then reported as filled.
  AddServer("BASIC", "040300", "BASICSRV", false, "0");
  AddServer("EXTENDED", "060100", "EXTSRV", false, "0");
  AddServer("BYNAME", "060100", "OTHER", true, "0");
  const struct {
    const char* system;
    const char* expected;
  } cases[] = {{"BASIC", "BASICSRV"}, {"EXTENDED", "EXTSRV"}, {"BYNAME", "BYNAME"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.system);
    std::u16string buffer(64, kUntouched);
    EXPECT_EQ(exports_.serverName(CString::FromUtf8(c.system), buffer.data(), 0xFFFFFFFFu), 1);
    EXPECT_EQ(CString(buffer.c_str()).ToUtf8(), c.expected);
  }
}

TEST_F(ServerQueries, ReplyWithoutTheEntryHasNoServerName) {
  AddServer("BASIC", "040300", "SRV", false, "0");
  AddServer("EXTENDED", "050100", "SRV", false, "0");
  AddServer("BYNAME", "060100", "SRV", true, "0");
  AddServer("RESOLVE", "060100", "LocalHost", false, "2");
  module_.log().tamper = [](const transport::CallRequest& request, transport::CallReply& reply) {
    if (request.program == "QSYS/QZLSOLST" && !reply.outputs.empty()) reply.outputs[0].clear();
  };
  for (const char* system : {"BASIC", "EXTENDED", "BYNAME", "RESOLVE"}) {
    SCOPED_TRACE(system);
    EXPECT_EQ(ServerName(system, 255).result, 0);
  }
  EXPECT_EQ(exports_.kerberos(_T("RESOLVE")), 0);
}

TEST_F(ServerQueries, UnknownSystemHasNoServerName) {
  EXPECT_EQ(ServerName("NOSUCH", 255).result, 0);
  EXPECT_EQ(module_.presenter().MessageBoxes().size(), 0u) << "a query showed its failure";
}

}  // namespace
}  // namespace sharestest
