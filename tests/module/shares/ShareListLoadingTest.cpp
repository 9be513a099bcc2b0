// Loading the share lists through the module's exports: the "Show shares" and "Records"
// settings, the second call when the host has more shares than were asked for, which list an
// entry goes to and in which order, what the basic and the extended loader fill in, doubled
// backslashes in listed paths, loads that fail or meet a malformed reply, lists longer than a
// record array counts, and system names that are no host names.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/programcall/PcLastFailure.h"
#include "platform/afx/CString.h"
#include "tests/module/shares/ShareModuleTest.h"
#include "tests/simhost/HostBytes.h"

namespace sharestest {
namespace {

// Bytes the loaders reserve for one record. The expected receiver is the record count times this
// size: 50 records make 59400 bytes for a basic list and 311100 for an extended one.
constexpr std::uint32_t kBasicEntry = 1188;
constexpr std::uint32_t kExtendedEntry = 6222;
constexpr LPCWSTR kRecords = _T("Records");
constexpr LPCWSTR kShowShares = _T("Show shares");

// Keeps the order of the calls, so comparing the result with a literal vector checks how many list
// calls were made as well as the size of each.
std::vector<std::uint32_t> ReceiverSizes(const std::vector<ListRequest>& requests) {
  std::vector<std::uint32_t> sizes;
  for (const ListRequest& request : requests) sizes.push_back(request.receiverBytes);
  return sizes;
}

// Builds the expected side of a comparison: project is BasicView or ExtendedView, which turns a
// host record into the fields that loader is expected to deliver.
template <typename Record, typename Project>
std::vector<ShareView> Views(const std::vector<Record>& shares, Project project) {
  std::vector<ShareView> views;
  for (const Record& share : shares) views.push_back(project(share));
  return views;
}

// What a list should hold after the same load ran two times. The second half is inserted from
// views, since inserting a vector's own range into itself is not allowed.
std::vector<ShareView> Twice(std::vector<ShareView> views) {
  std::vector<ShareView> twice = views;
  twice.insert(twice.end(), views.begin(), views.end());
  return twice;
}

class ShareListLoading : public ShareModuleTest {
 protected:
  // A small system at a release below 050100 (basic lists) and one above (extended lists).
  void AddSmallSystem(const std::string& name, const std::string& release) {
    AddSystem(name, release);
    AddFileShare(name, "DOCS", "/docs");
    AddPrintShare(name, "LASER", "LASERQ", "QGPL");
  }

  // A file share whose entry takes exactly the basic format's maximum entry length, so a
  // receiver sized for n entries holds exactly n of them.
  void AddWideFileShare(const std::string& system, int number) {
    // Adding 1000 keeps the number at four digits, so the names have equal length and sort in
    // numeric order. That holds for numbers up to 8999.
    std::string name = "WIDE" + std::to_string(1000 + number);
    std::string path = "/wide/" + name + "/";
    // The prefix, such as /wide/WIDE1000/, takes 15 characters, so 1009 fill characters bring the
    // path to 1024. A prefix longer than 1024 would make the unsigned subtraction wrap.
    path.append(1024 - path.size(), 'p');
    AddFileShare(system, name, path);
  }
};

TEST_F(ShareListLoading, ShowSharesZeroStopsOnlyTheUnforcedBasicLoad) {
  AddSmallSystem("BASIC", "050000");
  AddSmallSystem("EXTENDED", "050100");
  WriteSetting("BASIC", kShowShares, 0);
  WriteSetting("EXTENDED", kShowShares, 0);

  // A load that is switched off still reports 1: it counts as a success with nothing to list, not
  // as a failure.
  ConstructedShareSet set(exports_, "BASIC");
  EXPECT_EQ(exports_.loadShares(set.get(), 0), 1);
  EXPECT_EQ(exports_.getShareCount(set.get(), kFileShares), 0);
  EXPECT_EQ(exports_.getShareCount(set.get(), kPrintShares), 0);
  EXPECT_EQ(ListCalls(), 0) << "a load that is switched off asked the host";

  // The second argument forces the load although the setting is still 0. The counts of exactly 1
  // also show that the unforced load before it left nothing in the same set.
  EXPECT_EQ(exports_.loadShares(set.get(), 1), 1);
  EXPECT_EQ(exports_.getShareCount(set.get(), kFileShares), 1);
  EXPECT_EQ(exports_.getShareCount(set.get(), kPrintShares), 1);

  // GetAndAllocate loads a basic system unforced, so the setting holds there too ...
  AllocatedShareSet basic(exports_, "BASIC");
  EXPECT_EQ(basic.result(), 1);
  EXPECT_EQ(exports_.getShareCount(basic.get(), kFileShares), 0);
  // ... while the extended loader does not read it.
  AllocatedShareSet extended(exports_, "EXTENDED");
  EXPECT_EQ(extended.result(), 1);
  EXPECT_EQ(exports_.getShareCount(extended.get(), kFileShares), 1);
  EXPECT_EQ(exports_.getShareCount(extended.get(), kPrintShares), 1);
}

TEST_F(ShareListLoading, ShowSharesOtherThanZeroLoads) {
  AddSmallSystem("BASIC", "050000");
  // Uses 2 rather than 1, so a check that accepts only 1 as "on" would fail here.
  WriteSetting("BASIC", kShowShares, 2);
  ConstructedShareSet set(exports_, "BASIC");
  EXPECT_EQ(exports_.loadShares(set.get(), 0), 1);
  EXPECT_EQ(exports_.getShareCount(set.get(), kFileShares), 1);
  EXPECT_EQ(ListCalls(), 1);
}

TEST_F(ShareListLoading, RecordsBelowFiftyAskForFiftyAndRememberFifty) {
  AddSmallSystem("BASIC", "050000");
  AddSmallSystem("EXTENDED", "060100");
  // No value, zero and 49, the last one below the minimum. All three must end in the same request
  // and the same stored value.
  const std::optional<DWORD> settings[] = {std::nullopt, 0u, 49u};
  for (const std::optional<DWORD>& records : settings) {
    SCOPED_TRACE(records ? "Records " + std::to_string(*records) : "no Records");
    for (const char* system : {"BASIC", "EXTENDED"}) {
      // The setting has to be put back for both systems on each pass, because the loads of the
      // pass before left 50 in it.
      if (records) {
        WriteSetting(system, kRecords, *records);
      } else {
        DeleteSetting(system, kRecords);
      }
    }
    module_.ClearLog();

    ConstructedShareSet basic(exports_, "basic");  // the key is upper-cased either way
    EXPECT_EQ(exports_.loadShares(basic.get(), 0), 1);
    AllocatedShareSet extended(exports_, "EXTENDED");
    EXPECT_EQ(extended.result(), 1);

    // Both loads went into one log, the basic one first, so the order of the two sizes matters.
    EXPECT_EQ(ReceiverSizes(ListRequests()),
              (std::vector<std::uint32_t>{50 * kBasicEntry, 50 * kExtendedEntry}));
    EXPECT_EQ(ReadSetting("BASIC", kRecords), 50u);
    EXPECT_EQ(ReadSetting("EXTENDED", kRecords), 50u);
  }
}

TEST_F(ShareListLoading, LargerRecordsSizeTheReceiverAndStay) {
  AddSmallSystem("BASIC", "050000");
  // The host has just two shares, far fewer than 200. The setting is a size to ask for and not a
  // count of what was found, so the load must leave it alone.
  WriteSetting("BASIC", kRecords, 200);
  ConstructedShareSet set(exports_, "BASIC");
  EXPECT_EQ(exports_.loadShares(set.get(), 0), 1);
  EXPECT_EQ(ReceiverSizes(ListRequests()), std::vector<std::uint32_t>{200 * kBasicEntry});
  EXPECT_EQ(ReadSetting("BASIC", kRecords), 200u) << "Records shrank to what the host had";
}

TEST_F(ShareListLoading, MoreSharesThanRecordsCostOneSecondCallThenNone) {
  AddSystem("GROWN", "060100");
  // The 100 wide entries alone overfill a receiver made for 50, which forces the second call. With
  // the 20 print shares the host has 120.
  for (int number = 0; number < 100; ++number) AddWideFileShare("GROWN", number);
  simhost::Status populated = module_.host().Populate("GROWN", {.printShares = 20});
  ASSERT_TRUE(populated.ok()) << populated.message();
  WriteSetting("GROWN", kRecords, 50);

  ConstructedShareSet first(exports_, "GROWN");
  EXPECT_EQ(exports_.loadShares(first.get(), 0), 1);
  // The second receiver has room for 130 records, ten more than the 120 the host has, and that
  // larger number is what gets remembered in Records.
  EXPECT_EQ(ReceiverSizes(ListRequests()),
            (std::vector<std::uint32_t>{50 * kBasicEntry, 130 * kBasicEntry}));
  EXPECT_EQ(ReadSetting("GROWN", kRecords), 130u);
  // Comparing whole lists, not just counts, shows that the entries of the cut-off first call were
  // not kept beside those of the second.
  EXPECT_EQ(Shares(first.get(), kFileShares),
            Views(HostShares("GROWN", simhost::DeviceType::File), BasicView));
  EXPECT_EQ(Shares(first.get(), kPrintShares),
            Views(HostShares("GROWN", simhost::DeviceType::Print), BasicView));

  // Clearing the log leaves only the next set's calls in it. The remembered 130 now covers the 120
  // shares, so one call is enough, and Records does not creep up by another ten.
  module_.ClearLog();
  ConstructedShareSet next(exports_, "GROWN");
  EXPECT_EQ(exports_.loadShares(next.get(), 0), 1);
  EXPECT_EQ(ReceiverSizes(ListRequests()), std::vector<std::uint32_t>{130 * kBasicEntry});
  EXPECT_EQ(exports_.getShareCount(next.get(), kFileShares), 100);
  EXPECT_EQ(exports_.getShareCount(next.get(), kPrintShares), 20);
  EXPECT_EQ(ReadSetting("GROWN", kRecords), 130u);
}

TEST_F(ShareListLoading, MoreShortSharesThanRecordsArriveInOneCall) {
  // Short entries: 200 of them fit in a receiver sized for 50 of the longest.
  AddSystem("SHORTS", "060100");
  simhost::Status populated = module_.host().Populate("SHORTS", {.fileShares = 160, .printShares = 40});
  ASSERT_TRUE(populated.ok()) << populated.message();

  ConstructedShareSet basic(exports_, "SHORTS");
  EXPECT_EQ(exports_.loadShares(basic.get(), 0), 1);
  AllocatedShareSet extended(exports_, "SHORTS");
  EXPECT_EQ(extended.result(), 1);

  // One call each, though 200 shares are four times the 50 records asked for. What decides on a
  // second call is whether the entries fit in the bytes: 59400 allow about 297 for each of 200.
  EXPECT_EQ(ReceiverSizes(ListRequests()),
            (std::vector<std::uint32_t>{50 * kBasicEntry, 50 * kExtendedEntry}));
  EXPECT_EQ(Shares(basic.get(), kFileShares),
            Views(HostShares("SHORTS", simhost::DeviceType::File), BasicView));
  EXPECT_EQ(Shares(extended.get(), kPrintShares),
            Views(HostShares("SHORTS", simhost::DeviceType::Print), ExtendedView));
  // Records grows only along with a second call, so it stays at the minimum here.
  EXPECT_EQ(ReadSetting("SHORTS", kRecords), 50u);
}

// Shares added out of order, with a print share whose device type sorts it away from its name.
class MixedSystem : public ShareListLoading {
 protected:
  // By name, ALPHAPRT comes before the file shares and MAILROOM falls among them, so a loader that
  // split the list by position instead of device type would mix the two kinds.
  void SetUp() override {
    AddSystem("MIXED", "060100");
    AddPrintShare("MIXED", "ALPHAPRT", "PRT05", "QGPL");
    AddFileShare("MIXED", "ZETA", "/zeta/files");
    simhost::ShareRecord printer;
    printer.name = "MAILROOM";
    printer.type = simhost::DeviceType::Print;
    printer.description = "Mail room printer";
    printer.outputQueue = "MAILROOMQ1";
    printer.outputQueueLibrary = "PRTLIB";
    printer.printType = 3;
    printer.printerText = "Envelopes";
    printer.printerFile = "ENVPF";
    printer.printerFileLibrary = "PRTLIB";
    printer.published = true;
    // Added as a full record because the print type, text, printer file and published flag are
    // what tell the extended loader's result from the basic one.
    AddShare("MIXED", printer);
    AddFileShare("MIXED", "BETA", "/beta");
    AddFileShare("MIXED", "MIDDLE", "/middle/of/the/tree");
  }
};

TEST_F(MixedSystem, BasicLoadSortsByDeviceTypeKeepsHostOrderAndAppends) {
  // The expected lists come from the simulated host's own order, so the test does not have to
  // restate how the host sorts.
  const auto files = Views(HostShares("MIXED", simhost::DeviceType::File), BasicView);
  const auto prints = Views(HostShares("MIXED", simhost::DeviceType::Print), BasicView);
  ASSERT_EQ(files.size(), 3u);
  ASSERT_EQ(prints.size(), 2u);

  ConstructedShareSet set(exports_, "MIXED");
  ASSERT_EQ(exports_.loadShares(set.get(), 0), 1);
  EXPECT_EQ(Shares(set.get(), kFileShares), files);
  EXPECT_EQ(Shares(set.get(), kPrintShares), prints);
  // The queue is padded with blanks to ten characters and the library follows: PRT05 takes five
  // blanks before QGPL.
  EXPECT_EQ(Shares(set.get(), kPrintShares)[0].location, "PRT05     QGPL");

  // A load does not clear the set first. The whole host list is added behind the old entries, so
  // three files become six and two printers four.
  ASSERT_EQ(exports_.loadShares(set.get(), 0), 1);
  EXPECT_EQ(Shares(set.get(), kFileShares), Twice(files));
  EXPECT_EQ(Shares(set.get(), kPrintShares), Twice(prints));
}

TEST_F(MixedSystem, ExtendedLoadAddsPrintTypeTextFileAndFlag) {
  AllocatedShareSet set(exports_, "MIXED");
  ASSERT_EQ(set.result(), 1);
  // A single entry here also shows that the extended list came in one call, with no basic list
  // asked for before it.
  EXPECT_EQ(HostFormats("MIXED"), std::vector<std::string>{"ZLSL0101"});
  EXPECT_EQ(Shares(set.get(), kFileShares),
            Views(HostShares("MIXED", simhost::DeviceType::File), ExtendedView));
  const auto prints = Shares(set.get(), kPrintShares);
  EXPECT_EQ(prints, Views(HostShares("MIXED", simhost::DeviceType::Print), ExtendedView));
  ASSERT_EQ(prints.size(), 2u);
  // MAILROOMQ1 already has ten characters, so PRTLIB follows without a blank, while ENVPF gets
  // five. The final 1 is the published flag.
  EXPECT_EQ(prints[1], (ShareView{"MAILROOM", "MAILROOMQ1PRTLIB", "Mail room printer", 3,
                                  "Envelopes", "ENVPF     PRTLIB", 1}));
}

// The boundary belongs to the extended side: 050000 still gets the basic format, exactly 050100
// the extended one. The network authentication question treats the same release the other way and
// leaves it out.
TEST_F(ShareListLoading, ReleaseDecidesTheLoaderOfGetAndAllocate) {
  const struct {
    const char* system;
    const char* release;
    const char* format;
    std::uint32_t receiver;
  } cases[] = {
      {"OLD", "040400", "ZLSL0100", 50 * kBasicEntry},
      {"BELOW", "050000", "ZLSL0100", 50 * kBasicEntry},
      {"EXACT", "050100", "ZLSL0101", 50 * kExtendedEntry},
      {"NEWER", "060100", "ZLSL0101", 50 * kExtendedEntry},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.system);
    AddSmallSystem(c.system, c.release);
    // Drops the calls of the previous case, so the sizes compared below belong to this system
    // alone.
    module_.ClearLog();
    AllocatedShareSet set(exports_, c.system);
    EXPECT_EQ(set.result(), 1);
    EXPECT_EQ(HostFormats(c.system), std::vector<std::string>{c.format});
    EXPECT_EQ(ReceiverSizes(ListRequests()), std::vector<std::uint32_t>{c.receiver});
    EXPECT_EQ(exports_.getShareCount(set.get(), kFileShares), 1);
  }
}

TEST_F(ShareListLoading, DoubledBackslashesOfAListedPathAreCollapsed) {
  AddSystem("PATHS", "060100");
  // Once the C++ escapes are read, the runs are two, three, four and one backslashes long. They
  // become one, two, two and one.
  AddFileShare("PATHS", "RUNS", "/a\\\\b\\\\\\c\\\\\\\\d\\e");
  AddFileShare("PATHS", "SINGLE", "/one\\two");
  ConstructedShareSet basic(exports_, "PATHS");
  ASSERT_EQ(exports_.loadShares(basic.get(), 0), 1);
  AllocatedShareSet extended(exports_, "PATHS");
  ASSERT_EQ(extended.result(), 1);
  // Both loaders have to collapse paths, so the same two results are checked on each set.
  for (CSendrelSharesInfo* info : {basic.get(), extended.get()}) {
    const auto files = Shares(info, kFileShares);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].location, "/a\\b\\\\c\\\\d\\e");
    EXPECT_EQ(files[1].location, "/one\\two");
  }
}

// More shares than a record array counts can never be listed: the load fails after the first
// call, names the count and the limit, and never asks for the receiver it could not use.
TEST_F(ShareListLoading, ListLongerThanAnArrayCountsFailsAfterOneCallNamingTheCount) {
  AddSystem("HUGE", "060100");
  // 65536 is one more than the largest 16-bit count. Shortened to 16 bits it would become 0 and
  // look like an empty list.
  simhost::Status populated = module_.host().Populate("HUGE", {.printShares = 65536});
  ASSERT_TRUE(populated.ok()) << populated.message();
  const struct {
    const char* loader;
    // Each lambda builds its set inside, so the set is gone before the failure is read and the
    // checks rest on the recorded failure alone.
    std::function<int()> load;
    std::uint32_t receiver;
  } loaders[] = {
      {"basic", [this] { ConstructedShareSet set(exports_, "HUGE"); return exports_.loadShares(set.get(), 1); },
       50 * kBasicEntry},
      {"extended", [this] { AllocatedShareSet set(exports_, "HUGE"); return set.result(); },
       50 * kExtendedEntry},
  };
  for (const auto& loader : loaders) {
    SCOPED_TRACE(loader.loader);
    module_.ClearLog();
    // Without this the second round could pass on the failure that the basic loader left behind.
    PcClearLastFailure();
    EXPECT_EQ(loader.load(), 0);
    EXPECT_EQ(ReceiverSizes(ListRequests()), std::vector<std::uint32_t>{loader.receiver});
    const PcFailure failure = PcGetLastFailure();
    EXPECT_EQ(failure.kind, PC_FAILURE_LIST_TOO_LONG);
    EXPECT_EQ(CString(failure.text.c_str()).ToUtf8(),
              "A list of 65536 entries does not fit a record array, which holds at most 65535.");
    // The first call already reveals the count, so the load has to refuse it before Records is
    // written. A stored 65536 would also size the first request of later loads.
    EXPECT_FALSE(ReadSetting("HUGE", kRecords).has_value()) << "a count no array holds was kept";
  }
}

TEST_F(ShareListLoading, ListOfAsManySharesAsAnArrayCountsStillLoads) {
  AddSystem("FULL", "060100");
  simhost::Status populated = module_.host().Populate("FULL", {.printShares = 65535});
  ASSERT_TRUE(populated.ok()) << populated.message();
  AllocatedShareSet set(exports_, "FULL");
  EXPECT_EQ(set.result(), 1);
  // The second request stops at exactly 65535 records. Ten spare ones, as in the GROWN case, would
  // go past what an array counts.
  EXPECT_EQ(ReceiverSizes(ListRequests()),
            (std::vector<std::uint32_t>{50 * kExtendedEntry, 65535 * kExtendedEntry}));
  EXPECT_EQ(exports_.getShareCount(set.get(), kPrintShares), 65535);
  EXPECT_EQ(ReadSetting("FULL", kRecords), 65535u);
}

// The shell may call the exports with any text: a name that would step through the settings
// key path, or that no host name holds, reaches neither the registry nor a host.
TEST_F(ShareListLoading, NameThatIsNoHostNameReachesNeitherRegistryNorHost) {
  // A backslash separates registry keys, so "a\b" would open a nested key and "..\..\Run" looks
  // like a climb out of the settings path. "two words" has no separator and fails only as a host
  // name.
  for (const char* name : {"a\\b", "..", ".", "..\\..\\Run", "two words"}) {
    SCOPED_TRACE(name);
    AllocatedShareSet allocated(exports_, name);
    EXPECT_EQ(allocated.result(), 0);
    ConstructedShareSet constructed(exports_, name);
    EXPECT_EQ(exports_.loadShares(constructed.get(), 1), 0);
    EXPECT_EQ(exports_.kerberos(CString::FromUtf8(name)), 0);
    // The export may write one character more than the size it is given, hence 63 for an array of
    // 64.
    WCHAR buffer[64] = {};
    EXPECT_EQ(exports_.serverName(CString::FromUtf8(name), buffer, 63), 0);
  }
  // Checked once after the loop, so a key or request caused by any of the names through any of the
  // four exports would show.
  EXPECT_EQ(SettingsKeyCount(), 0u);
  EXPECT_TRUE(module_.log().requests.empty());
  EXPECT_EQ(module_.log().describes, 0);
}

TEST_F(ShareListLoading, UnknownSystemFailsWithEmptyLists) {
  AllocatedShareSet allocated(exports_, "NOSUCH");
  EXPECT_EQ(allocated.result(), 0);
  // The caller gets an object even on failure, and the counts below are read from it, so a null
  // has to stop the test here.
  ASSERT_NE(allocated.get(), nullptr) << "a failed load must still hand out the object";
  EXPECT_EQ(exports_.getShareCount(allocated.get(), kFileShares), 0);
  EXPECT_EQ(exports_.getShareCount(allocated.get(), kPrintShares), 0);

  ConstructedShareSet constructed(exports_, "NOSUCH");
  EXPECT_EQ(exports_.loadShares(constructed.get(), 1), 0);
  EXPECT_EQ(exports_.getShareCount(constructed.get(), kFileShares), 0);
  // Writing the default of 50 before the host has answered would leave a settings key behind for a
  // system that does not exist.
  EXPECT_FALSE(ReadSetting("NOSUCH", kRecords).has_value()) << "a failed load wrote Records";
}

TEST_F(ShareListLoading, SystemNameTooLongForTheObjectFailsWithoutAskingAnyHost) {
  // Constructing the set with 300 characters reports nothing; the failure comes out when it is
  // loaded. The load is forced, so the result of 0 cannot be confused with a load that is switched
  // off.
  ConstructedShareSet set(exports_, std::string(300, 'S'));
  EXPECT_EQ(exports_.loadShares(set.get(), 1), 0);
  EXPECT_EQ(exports_.getShareCount(set.get(), kFileShares), 0);
  EXPECT_EQ(ListCalls(), 0);
}

TEST_F(ShareListLoading, ReplyWithFewerEntriesThanReturnedFailsAndKeepsTheLists) {
  AddSystem("SHORTED", "060100");
  for (const char* name : {"ONE", "TWO", "THREE"}) AddFileShare("SHORTED", name, "/x");
  ConstructedShareSet set(exports_, "SHORTED");
  ASSERT_EQ(exports_.loadShares(set.get(), 0), 1);
  // Holds copies of the values rather than pointers into the set, so it stays a true picture of
  // the lists before the failing load.
  const auto before = Shares(set.get(), kFileShares);
  ASSERT_EQ(before.size(), 3u);

  // Keep only the first entry while the list information still says three were returned.
  module_.log().tamper = [](const transport::CallRequest& request, transport::CallReply& reply) {
    // The hook sees every reply, so those of other programs must pass unchanged. It is set only
    // after the good load, which needs whole replies.
    if (request.program != "QSYS/QZLSOLST" || reply.outputs.empty()) return;
    transport::Bytes& receiver = reply.outputs[0];
    if (receiver.size() < 4) return;
    // The first four bytes of an entry, high byte first, give the offset where the next one
    // starts, so cutting there leaves one whole entry. The size test makes sure that resize can
    // only shorten the receiver.
    const auto first = static_cast<std::size_t>(hostbytes::ReadBe32(receiver, 0));
    if (first < receiver.size()) receiver.resize(first);
  };
  EXPECT_EQ(exports_.loadShares(set.get(), 0), 0);
  // The first entry was still readable, yet the list stays at three and does not grow to four: a
  // load adds its entries only once the whole reply has been read.
  EXPECT_EQ(Shares(set.get(), kFileShares), before);
  EXPECT_EQ(exports_.getShareCount(set.get(), kPrintShares), 0);
}

}  // namespace
}  // namespace sharestest
