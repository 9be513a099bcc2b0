// The console's system objects as a property page meets them: the two system queries over the
// real program-call component, the pending error a failed connect leaves, its report, and the
// release that makes the next query ask the host again.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/console/ConsoleDataObject.h"
#include "client/console/ConsoleItemContext.h"
#include "client/console/ConsoleSystemName.h"
#include "client/console/ConsoleSystemQueries.h"
#include "client/programcall/PcHostConnection.h"
#include "client/programcall/PcProgramCall.h"
#include "platform/extras/HeadlessPresenter.h"
#include "platform/extras/PresenterScope.h"

namespace {

// A host that reaches the systems it was given, and counts every description asked of it.
class CountingHost : public transport::HostTransport {
 public:
  // The host writes into a vector that belongs to the test. The test can thus read the requests
  // after the host has been moved into the component, but the vector has to live as long as the
  // host may be asked.
  CountingHost(std::set<std::string> reachable, std::vector<std::string>* described)
      : reachable_(std::move(reachable)), described_(described) {}

  transport::SystemDescription Describe(const std::string& system) override {
    // The name is recorded before the reachable check, so a failed attempt counts like a
    // successful one.
    described_->push_back(system);
    transport::SystemDescription description;
    description.reachable = reachable_.count(system) != 0;
    description.release = "060100";
    description.ccsid = 37;
    if (!description.reachable) description.failureText = "system " + system + " does not answer";
    return description;
  }
  transport::CallReply Call(const transport::CallRequest&) override { return {}; }

 private:
  std::set<std::string> reachable_;
  std::vector<std::string>* described_;
};

class SystemQueries : public ::testing::Test {
 protected:
  void SetUp() override {
    PcSetHostTransport(std::make_unique<CountingHost>(
        std::set<std::string>{"ALPHA", "BRAVO", "CHARLIE", "ECHO"}, &described_));
  }
  // Removing the transport here ends its use of described_ before the fixture's members are
  // destroyed.
  void TearDown() override { PcSetHostTransport(nullptr); }

  // How often the host was asked to describe the system.
  int Described(const std::string& system) const {
    int count = 0;
    // The comparison is made first, then the choice, then the addition: each equal name adds 1.
    for (const std::string& name : described_) count += name == system ? 1 : 0;
    return count;
  }

  std::vector<std::string> described_;
};

// The check comes before text() because a pending error may be a marker, which is a bare number
// and not a record that can be read. Null and markers give an empty text.
std::u16string ErrorText(PcErrorRecord* record) {
  return PcIsValidErrorRecord(record) ? record->text() : u"";
}

TEST_F(SystemQueries, AReachableSystemGivesItsObjectAndItsHostHandle) {
  ConsoleSystemHandle system = nullptr;
  ASSERT_EQ(ConsoleQuerySystem(nullptr, u"ALPHA", &system), 0);
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->name(), u"ALPHA");
  EXPECT_FALSE(system->HasPendingError());
  ASSERT_NE(system->hostSystem(), nullptr);

  PcSystemHandle host = nullptr;
  ASSERT_EQ(ConsoleQueryHostSystem(nullptr, u"ALPHA", &host), 0);
  // Both queries lead to one connection: the handle of the second equals the one kept in the
  // object of the first.
  EXPECT_EQ(host, system->hostSystem());
  DWORD ccsid = 0;
  EXPECT_EQ(PcGetSystemCcsid(host, &ccsid), 0);
  EXPECT_EQ(ccsid, 37u);
  EXPECT_EQ(Described("ALPHA"), 1);  // the second query reuses the first one's connection
}

TEST_F(SystemQueries, TheSameSystemIsOneObjectWhateverTheCaseOfItsName) {
  ConsoleSystemHandle first = nullptr;
  ConsoleSystemHandle second = nullptr;
  // The host is asked for "BRAVO" although the first query says "bravo", so the name is
  // upper-cased before it goes out as well as for finding the object.
  ASSERT_EQ(ConsoleQuerySystem(nullptr, u"bravo", &first), 0);
  ASSERT_EQ(ConsoleQuerySystem(nullptr, u"BRAVO", &second), 0);
  EXPECT_EQ(first, second);
  EXPECT_EQ(ConsoleFindSystem(u"Bravo"), first);
  EXPECT_EQ(Described("BRAVO"), 1);  // still reached: not asked again
}

// Querying the host handle also creates the console's object for the system, which
// ConsoleFindSystem then finds. A page need not call ConsoleQuerySystem first.
TEST_F(SystemQueries, TheSecondQueryAloneReachesTheSystem) {
  PcSystemHandle host = nullptr;
  ASSERT_EQ(ConsoleQueryHostSystem(nullptr, u"ECHO", &host), 0);
  EXPECT_NE(host, nullptr);
  ASSERT_NE(ConsoleFindSystem(u"ECHO"), nullptr);
  EXPECT_EQ(ConsoleFindSystem(u"ECHO")->hostSystem(), host);
}

TEST_F(SystemQueries, AFailedConnectLeavesTheObjectWithItsPendingError) {
  ConsoleSystemHandle system = nullptr;
  // The result 0 means that there is an object, not that the host was reached. A caller has to
  // look at hostSystem() or the pending error to learn of a failed connect.
  ASSERT_EQ(ConsoleQuerySystem(nullptr, u"DELTA", &system), 0);
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->hostSystem(), nullptr);
  EXPECT_TRUE(system->HasPendingError());

  // The variable starts with its own address, a value that is not null, so the null afterwards
  // shows that the failing query cleared it.
  PcSystemHandle host = reinterpret_cast<PcSystemHandle>(&host);
  EXPECT_NE(ConsoleQueryHostSystem(nullptr, u"DELTA", &host), 0);
  EXPECT_EQ(host, nullptr);
  EXPECT_EQ(Described("DELTA"), 1);  // the second query does not try again

  // Taking the record hands it to the caller, who has to delete it. The object keeps nothing, and
  // a second take gives null.
  PcErrorRecord* pending = system->TakePendingError();
  ASSERT_TRUE(PcIsValidErrorRecord(pending));
  EXPECT_EQ(pending->kind(), PcErrorRecord::kOtherError);
  EXPECT_EQ(ErrorText(pending), u"system DELTA does not answer");
  PcDeleteErrorRecord(pending);
  EXPECT_FALSE(system->HasPendingError());
  EXPECT_EQ(system->TakePendingError(), nullptr);
}

TEST_F(SystemQueries, WithoutAHostConnectionTheReasonIsPending) {
  // With no transport installed the query still gives an object, and the failure is kept there
  // like that of a system which does not answer.
  PcSetHostTransport(nullptr);
  ConsoleSystemHandle system = nullptr;
  ASSERT_EQ(ConsoleQuerySystem(nullptr, u"FOXTROT", &system), 0);
  PcErrorRecordOwner pending(system->TakePendingError());
  ASSERT_NE(pending.record(), nullptr);
  EXPECT_NE(ErrorText(pending.record()), u"");
}

TEST_F(SystemQueries, ANameThatIsNoSystemNameGivesNoObject) {
  // The null needs the cast because the elements of the braced list must agree on one type for the
  // loop.
  for (const char16_t* name : {u"", u"   ", u"..\\x", u"a b", static_cast<const char16_t*>(nullptr)}) {
    ConsoleSystemHandle system = reinterpret_cast<ConsoleSystemHandle>(&system);
    EXPECT_NE(ConsoleQuerySystem(nullptr, name, &system), 0);
    EXPECT_EQ(system, nullptr);
    PcSystemHandle host = reinterpret_cast<PcSystemHandle>(&host);
    EXPECT_NE(ConsoleQueryHostSystem(nullptr, name, &host), 0);
    EXPECT_EQ(host, nullptr);
    EXPECT_EQ(ConsoleFindSystem(name), nullptr);
  }
  // A good name does not help without a place for the answer: a null output pointer is refused as
  // well.
  EXPECT_NE(ConsoleQuerySystem(nullptr, u"ALPHA", nullptr), 0);
  EXPECT_NE(ConsoleQueryHostSystem(nullptr, u"ALPHA", nullptr), 0);
  // All refusals above happen before the host is asked, including those for ALPHA, which could be
  // reached.
  EXPECT_TRUE(described_.empty());
}

TEST_F(SystemQueries, ReleaseForgetsTheHostSoTheNextQueryAsksAgain) {
  ConsoleSystemHandle system = nullptr;
  ASSERT_EQ(ConsoleQuerySystem(nullptr, u"CHARLIE", &system), 0);
  // The value is kept only to be compared and looked up after the release; by then it no longer
  // names a system.
  const PcSystemHandle before = system->hostSystem();
  ASSERT_NE(before, nullptr);

  ConsoleReleaseSystem(system);
  // Releasing drops the connection but not the object, so the pointer the page holds stays usable
  // and the next query gives it a new host handle.
  EXPECT_EQ(system->hostSystem(), nullptr);
  DWORD ccsid = 0;
  EXPECT_NE(PcGetSystemCcsid(before, &ccsid), 0);  // the component forgot it too

  ASSERT_EQ(ConsoleQuerySystem(nullptr, u"CHARLIE", &system), 0);
  EXPECT_NE(system->hostSystem(), nullptr);
  EXPECT_NE(system->hostSystem(), before);
  // One request belongs to the first query and one to the query after the release.
  EXPECT_EQ(Described("CHARLIE"), 2);
  ConsoleReleaseSystem(nullptr);
}

TEST_F(SystemQueries, ANewTransportMakesTheQueryReachTheSystemAnew) {
  ConsoleSystemHandle system = nullptr;
  ASSERT_EQ(ConsoleQuerySystem(nullptr, u"ALPHA", &system), 0);
  // A vector of its own separates the new host's requests from those of the fixture's host. Its
  // single entry proves that the connection made through the earlier transport was not reused.
  std::vector<std::string> described;
  PcSetHostTransport(std::make_unique<CountingHost>(std::set<std::string>{"ALPHA"}, &described));
  ASSERT_EQ(ConsoleQuerySystem(nullptr, u"ALPHA", &system), 0);
  EXPECT_EQ(described, std::vector<std::string>{"ALPHA"});
  EXPECT_NE(system->hostSystem(), nullptr);
}

TEST_F(SystemQueries, APagesItemLeadsFromItsDataObjectToBothHandles) {
  ConsoleDataObject* item = ConsoleDataObject::Create(u"  echo ");
  ASSERT_NE(item, nullptr);
  win32::WideString name;
  {
    // The inner block ends the reader's hold on the item before the queries run. The name is a
    // string of its own and outlives it: "  echo " has become "ECHO".
    ConsoleItemContext reader(item);
    ASSERT_TRUE(reader.IsValid());
    name = ConsoleConvertSystemName(reader.SystemText());
  }
  EXPECT_EQ(name, u"ECHO");
  ConsoleSystemHandle system = nullptr;
  PcSystemHandle host = nullptr;
  ASSERT_EQ(ConsoleQuerySystem(nullptr, name.c_str(), &system), 0);
  ASSERT_EQ(ConsoleQueryHostSystem(nullptr, name.c_str(), &host), 0);
  EXPECT_EQ(system->hostSystem(), host);
  EXPECT_NE(host, nullptr);
  EXPECT_EQ(item->ReferenceCount(), 1u);
  item->Release();
}

TEST(ConsoleSystemPendingError, KeepsTheLatestRecordOrTheMarker) {
  // The object is built directly, without a query, so neither a host nor a transport is involved.
  // Setting null leaves nothing pending.
  ConsoleSystem system(u"GOLF");
  system.SetPendingError(nullptr);
  EXPECT_FALSE(system.HasPendingError());

  system.SetPendingError(PcErrorRecord::WithText(u"first"));
  system.SetPendingError(PcErrorRecord::WithText(u"second"));  // the first one is deleted
  PcErrorRecordOwner latest(system.TakePendingError());
  EXPECT_EQ(ErrorText(latest.record()), u"second");

  // The marker tells that an operation failed without a record; it is pending, never valid.
  system.SetPendingError(PcNoErrorRecord());
  EXPECT_TRUE(system.HasPendingError());
  // The marker is not null, so it counts as pending, yet it must not be read as a record. Checking
  // for null alone is therefore not enough before using what TakePendingError gives.
  PcErrorRecord* marker = system.TakePendingError();
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(marker), 0xDEADBEEFu);
  EXPECT_FALSE(PcIsValidErrorRecord(marker));
  PcDeleteErrorRecord(marker);  // ignored, as for every marker
}

TEST_F(SystemQueries, APendingErrorIsReportedOnceAndTheSystemReleased) {
  win32::PresenterScope<win32::HeadlessPresenter> presenter;
  ConsoleSystemHandle system = nullptr;
  ASSERT_EQ(ConsoleQuerySystem(nullptr, u"HOTEL", &system), 0);

  // What a page does on OK: take the record, show it, delete it, release the system.
  for (int report = 0; report < 2; ++report) {
    PcErrorRecord* pending = system->TakePendingError();
    // In the second round the object has nothing left to give, so the round is skipped and one box
    // remains. The same check keeps a marker from being shown.
    if (!PcIsValidErrorRecord(pending)) continue;
    pending->show(nullptr, 0);
    PcDeleteErrorRecord(pending);
    ConsoleReleaseSystem(system);
  }
  const auto& boxes = presenter->MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, u"system HOTEL does not answer");
  EXPECT_FALSE(system->HasPendingError());
}

}  // namespace
