/*
 * Gives the list tests four simulated systems with the same shares and server information, runs
 * list requests against them and reads single fields back from the entries. SetUp fills the host
 * first; a ListCall then prepares its receiver, calls the program, and keeps the entries or the
 * error record until its next Run. TextOf and BinaryOf turn a refused field read into an empty
 * optional, so a test can tell an absent field from a blank one. LastRequest and LastReply look
 * into the transport's log and therefore need a call that got that far.
 */
#include "tests/e2e/foundation/ShareListFixture.h"

#include <stdexcept>
#include <vector>

#include "module/host/HostFormats.h"
#include "platform/extras/TextEdges.h"

namespace foundation {
namespace {

// The shares and server information the golden entries were written from.
simhost::ShareRecord GoldenFileShare() {
  simhost::ShareRecord share;
  share.name = "GOLDF";
  share.type = simhost::DeviceType::File;
  share.description = "Golden file";
  share.permission = 2;
  share.maximumUsers = 5;
  share.currentUsers = 3;
  share.path = "/gold/f";
  share.textConversion = "1";
  share.textConversionCcsid = 819;
  share.extensions = {"txt", "md"};
  return share;
}

simhost::ShareRecord GoldenPrintShare() {
  simhost::ShareRecord share;
  share.name = "GOLDP";
  share.type = simhost::DeviceType::Print;
  share.description = "Golden print share";
  share.maximumUsers = -1;
  share.outputQueue = "GOLDQ";
  share.outputQueueLibrary = "GOLDLIB";
  share.printType = 3;
  share.printerText = "Golden printer";
  share.printerFile = "GOLDPF";
  share.printerFileLibrary = "QGPL";
  share.published = true;
  return share;
}

simhost::ServerInformationChange GoldenServer(bool knowsNetworkAuthentication) {
  simhost::ServerInformationChange change;
  change.serverName = "GOLDSRV";
  change.domainName = "GOLDDOM";
  change.description = "Golden server";
  change.reachedBySystemName = true;
  change.idleTimeoutSeconds = 1800;
  // Left unset for a system that does not know the field, so the change carries no value for it.
  if (knowsNetworkAuthentication) change.networkAuthentication = "2";
  return change;
}

constexpr WORD kWordsPerText = 1025;  // room for the longest field, the 1024-byte path

}  // namespace

// Holds the accessor, not the descriptor itself; the descriptor is fetched when a ListCall is
// constructed.
const ListFormat kShareList{hostformats::ZLSL0100, u"ZLSL0100"};
const ListFormat kExtendedShareList{hostformats::ZLSL0101, u"ZLSL0101"};
const ListFormat kServerList{hostformats::ZLSL0200, u"ZLSL0200"};
const ListFormat kExtendedServerList{hostformats::ZLSL0201, u"ZLSL0201"};

ListCall::ListCall(const ListFormat& format, const char16_t* qualifier)
    : request_(format.format(), qualifier) {}

bool ListCall::Run(const char16_t* system, WORD entries) {
  // Drops the record of an earlier Run, which would otherwise make a successful call look failed.
  error_.reset();
  const bool done =
      request_.Prepare(entries, 0, error_.slot()) == ListSharesRequest::Outcome::Ok &&
      request_.Call(system, error_.slot());
  // Call is skipped when Prepare fails, and a call that returns true but leaves an error record
  // still counts as failed.
  return done && !error_.failed();
}

std::string ListCall::ErrorText() const {
  const PcErrorRecord* record = error_.record();
  return record != nullptr ? win32::Utf16ToUtf8(record->text()) : std::string();
}

std::optional<std::string> TextOf(PcRecordBase* record, WORD field) {
  if (record == nullptr) return std::nullopt;
  // A fill of '#' makes characters that getText did not write show up in a comparison.
  std::vector<WCHAR> buffer(kWordsPerText, u'#');
  // The size goes in as bytes: 1025 words are 2050 bytes, the terminating null included.
  if (record->getText(field, buffer.data(), kWordsPerText * sizeof(WCHAR)) != 0) {
    return std::nullopt;
  }
  return win32::Utf16ToUtf8(buffer.data());
}

std::optional<std::int32_t> BinaryOf(PcRecordBase* record, WORD field) {
  std::int32_t value = 0;
  if (record == nullptr || record->getBinary(field, &value) != 0) return std::nullopt;
  return value;
}

ShareListTest::ShareListTest()
    : stack_(testsupport::HostedModule::Options{.loadModule = false, .mainWindow = false}) {}

void ShareListTest::SetUp() {
  struct System {
    const char16_t* name;
    const char* release;
  };
  for (const System& system : {System{kSystem040300, "040300"}, System{kSystem040400, "040400"},
                               System{kSystem050100, "050100"}, System{kSystem060100, "060100"}}) {
    const std::string name = win32::Utf16ToUtf8(system.name);
    ASSERT_TRUE(stack_.host().AddSystem(name, system.release).ok()) << name;
    ASSERT_TRUE(stack_.host().AddShare(name, GoldenFileShare()).ok()) << name;
    ASSERT_TRUE(stack_.host().AddShare(name, GoldenPrintShare()).ok()) << name;
    // Comparing as text works because the releases are six digits each: "050100" sorts below
    // "050200" and "060100" above, so of the four systems the last alone gets the value.
    const bool knowsNetworkAuthentication = std::string(system.release) >= "050200";
    ASSERT_TRUE(
        stack_.host().SetServerInformation(name, GoldenServer(knowsNetworkAuthentication)).ok())
        << name;
  }
}

const transport::CallRequest& ShareListTest::LastRequest() {
  // Throws because a gtest ASSERT needs a function returning void, and this one has to return a
  // reference.
  if (stack_.log().requests.empty()) throw std::logic_error("no request crossed the transport");
  return stack_.log().requests.back();
}

const transport::CallReply& ShareListTest::LastReply() {
  if (stack_.log().replies.empty()) throw std::logic_error("no reply crossed the transport");
  return stack_.log().replies.back();
}

}  // namespace foundation
