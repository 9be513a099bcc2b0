// "QSYS/QZLSOLST" share lists through the in-process transport: golden entries, every format
// on every release of the seeded systems, one share by name, short receivers, and the
// requests the host refuses.
#include <gtest/gtest.h>

#include "tests/simhost/HostFixture.h"

namespace {

using hostbytes::Be32;
using hostbytes::Bytes;
using hostbytes::Ebcdic;
using hostbytes::FromEbcdic;
using hostbytes::Join;
using hostbytes::ListCall;
using Status = transport::CallReply::Status;

class ListSharesTest : public HostFixture {
 protected:
  // A system with two shares whose every field is known.
  void AddGoldenSystem() {
    // Starts out without shares, so the tests can state each byte. At 060100 the extended entry
    // has its publish field.
    AddSystem("GOLD", "060100");
    // The file share fills the fields of its own kind; the print fields stay at their defaults,
    // which the golden entry expects as blanks and zeros.
    simhost::ShareRecord docs;
    docs.name = "DOCS";
    docs.type = simhost::DeviceType::File;
    docs.description = "Team documents";
    docs.permission = 2;
    docs.maximumUsers = 7;
    docs.currentUsers = 1;
    docs.path = "/data/docs";
    docs.textConversion = "1";
    docs.textConversionCcsid = 819;
    docs.extensions = {"TXT"};
    AddShare("GOLD", docs);
    // No maximum of users is set here, and the basic golden entry expects -1, no limit, for it.
    simhost::ShareRecord labels;
    labels.name = "LP";
    labels.type = simhost::DeviceType::Print;
    labels.description = "Label printer";
    labels.outputQueue = "PRTQ";
    labels.outputQueueLibrary = "QGPL";
    labels.printType = 3;
    labels.printerText = "Label text";
    labels.printerFile = "LABELPF";
    // Set apart from the printer file's name; in the entry they are joined into one field of 20
    // bytes, name first.
    labels.printerFileLibrary = "PRTLIB";
    labels.published = true;
    AddShare("GOLD", labels);
  }
};

TEST_F(ListSharesTest, ExtendedEntryOfAFileShareMatchesTheHostLayoutByteForByte) {
  AddGoldenSystem();
  ListCall call = ListCall().System("GOLD").Format("ZLSL0101").Qualifier("DOCS").ReceiverLength(6222);
  transport::CallReply reply = List(call);
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  // The fixed fields end at 198. The path of 10 bytes moves the extension entries to 208, and one
  // extension entry takes 4 + 46 = 50 bytes, which gives 258 and, rounded up, 260. A longer path
  // or another extension changes the entry length, the displacements and the padding together.
  Bytes golden = Join({
      Be32(260),                      // 0 entry length: 258 rounded up to a multiple of 4
      Ebcdic("DOCS", 12),             // 1 share name
      Be32(0),                        // 2 device type: file share
      Be32(2),                        // 3 permission: read-write
      Be32(7),                        // 4 maximum users
      Be32(1),                        // 5 current users
      Be32(0),                        // 6 print type
      Be32(198),                      // 7 displacement of the path: right after the fields
      Be32(10),                       // 8 path length in bytes
      Ebcdic("", 20),                 // 9 qualified output queue
      Ebcdic("", 50),                 // 10 second print-share text
      Ebcdic("Team documents", 50),   // 11 text description
      Ebcdic("", 20),                 // 12 qualified printer file
      Be32(819),                      // 13 text-conversion CCSID
      Be32(208),                      // 14 displacement of the extension entries
      Be32(1),                        // 15 number of extension entries
      Ebcdic("1", 1),                 // 16 text-conversion setting
      Ebcdic("", 1),                  // 17 print-share yes/no: not a print share
      Ebcdic("/data/docs"),           // the path
      Be32(3), Ebcdic("TXT", 46),     // extension entry: used length, blank-padded text
      Bytes{0, 0},                    // padding to the entry length
  });
  EXPECT_EQ(reply.outputs[0], golden);
}

TEST_F(ListSharesTest, BasicEntryOfAPrintShareMatchesTheHostLayoutByteForByte) {
  AddGoldenSystem();
  // No format is named, so this also relies on the basic format being the default of ListCall.
  transport::CallReply reply = List(ListCall().System("GOLD").Qualifier("LP").ReceiverLength(1188));
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  // The basic entry stops after the description, at 164, which is a multiple of 4 already and
  // needs no padding. The path displacement points to that end even though the path is empty.
  Bytes golden = Join({
      Be32(164),                                // 0 entry length: the fixed part alone
      Ebcdic("LP", 12),                         // 1 share name
      Be32(1),                                  // 2 device type: print share
      Be32(0),                                  // 3 permission
      Be32(-1),                                 // 4 maximum users: no limit
      Be32(0),                                  // 5 current users
      Be32(3),                                  // 6 print type
      Be32(164),                                // 7 displacement of the (empty) path
      Be32(0),                                  // 8 path length
      Ebcdic("PRTQ", 10), Ebcdic("QGPL", 10),   // 9 qualified output queue
      Ebcdic("Label text", 50),                 // 10 second print-share text
      Ebcdic("Label printer", 50),              // 11 text description
  });
  EXPECT_EQ(reply.outputs[0], golden);
}

TEST_F(ListSharesTest, ExtendedEntryOfAPrintShareCarriesPrinterFileAndPublishSetting) {
  AddGoldenSystem();
  transport::CallReply reply =
      List(ListCall().System("GOLD").Format("ZLSL0101").Qualifier("LP").ReceiverLength(6222));
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  // The two flags tell the parser which layout to expect: extended fields, and the publish byte
  // among them.
  auto entries = hostbytes::ParseShareEntries(reply.outputs[0], true, true);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].entryLength, 200);  // 198 rounded up
  EXPECT_EQ(entries[0].printerFile, Join({Ebcdic("LABELPF", 10), Ebcdic("PRTLIB", 10)}));
  // The publish setting is a character: "1" for a published print share, where the golden file
  // share has a blank.
  EXPECT_EQ(FromEbcdic(entries[0].published), "1");
  EXPECT_EQ(entries[0].extensionCount, 0);
}

// Every format a seeded system knows lists all its shares, file shares first, each by name,
// with the fields the store holds.
struct SeededCase {
  const char* system;
  const char* format;
  // The release decides how many parameters a call must have: eight for DEMO and MIDDLE, six for
  // LEGACY. The reply has as many outputs.
  std::size_t parameters;
  bool extended;
  // Matters for the extended layout alone, since the basic entry has no publish field.
  bool published;
};

// Inherits the share helpers and takes a case as its parameter, so each system and format runs as
// a test of its own.
class SeededListTest : public ListSharesTest, public testing::WithParamInterface<SeededCase> {};

TEST_P(SeededListTest, AllListsEveryShareAsTheStoreHoldsIt) {
  const SeededCase& c = GetParam();
  // The largest entry of the format. Room for 50 of them is more than the 16 seeded shares can
  // fill, so the list has to come back complete.
  std::int32_t maximum = c.extended ? 6222 : 1188;
  transport::CallReply reply = List(ListCall().System(c.system).Format(c.format).ReceiverLength(50 * maximum).Parameters(c.parameters));
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  ASSERT_EQ(reply.outputs.size(), c.parameters);
  auto information = hostbytes::ParseListInformation(reply.outputs[2]);
  auto entries = hostbytes::ParseShareEntries(reply.outputs[0], c.extended, c.published);
  // Read straight from the store and compared entry by entry below, so the store's order has to be
  // the order of the list as well.
  std::vector<simhost::ShareRecord> shares = Shares(c.system);
  ASSERT_EQ(shares.size(), 16u);
  EXPECT_EQ(information.total, 16);
  EXPECT_EQ(information.returned, 16);
  EXPECT_EQ(information.complete, "C");
  EXPECT_EQ(information.entryLength, 0);
  // The time the list was made, as 13 characters CYYMMDDHHMMSS; the leading 1 marks a year from
  // 2000 to 2099.
  EXPECT_EQ(information.timestamp.size(), 13u);
  EXPECT_EQ(information.timestamp[0], '1');
  // Stops the test on a mismatch, because the loop uses one index for both lists.
  ASSERT_EQ(entries.size(), shares.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& entry = entries[i];
    const auto& share = shares[i];
    SCOPED_TRACE(share.name);
    EXPECT_EQ(FromEbcdic(entry.name), share.name);
    EXPECT_EQ(entry.entryLength % 4, 0);
    EXPECT_LE(entry.entryLength, maximum);
    EXPECT_EQ(entry.maximumUsers, share.maximumUsers);
    // The kind of share decides which fields mean something: permission and path for a file share,
    // print type and output queue for a print share, whose path is empty.
    if (share.type == simhost::DeviceType::File) {
      EXPECT_EQ(entry.deviceType, 0);
      EXPECT_EQ(entry.permission, share.permission);
      EXPECT_EQ(FromEbcdic(entry.path), share.path);
    } else {
      EXPECT_EQ(entry.deviceType, 1);
      EXPECT_EQ(entry.printType, share.printType);
      EXPECT_EQ(entry.outputQueue, Join({Ebcdic(share.outputQueue, 10), Ebcdic(share.outputQueueLibrary, 10)}));
      EXPECT_EQ(entry.pathLength, 0);
    }
    // Text conversion and extensions are compared only where the layout has them and the share is
    // a file share.
    if (c.extended && share.type == simhost::DeviceType::File) {
      EXPECT_EQ(FromEbcdic(entry.conversionSetting), share.textConversion);
      EXPECT_EQ(entry.conversionCcsid, share.textConversionCcsid);
      // The extensions are read by index next, so differing counts have to end the test here.
      ASSERT_EQ(entry.extensions.size(), share.extensions.size());
      for (std::size_t x = 0; x < share.extensions.size(); ++x) {
        EXPECT_EQ(FromEbcdic(entry.extensions[x]), share.extensions[x]);
      }
    }
  }
  // File shares come first, each group in name order.
  EXPECT_EQ(FromEbcdic(entries.front().name), "ARCHIVE");
  // Index 11 is the last of twelve file shares and index 12 the first of four print shares. COLOR
  // sorts before TOOLS by name, so this shows that the kind is ordered ahead of the name.
  EXPECT_EQ(FromEbcdic(entries[11].name), "TOOLS");
  EXPECT_EQ(FromEbcdic(entries[12].name), "COLOR");
}

// LEGACY appears with the basic format only, because its release refuses ZLSL0101. The test name
// is made from system and format, for example DEMO_ZLSL0100; GoogleTest needs these names to be
// unique and without special characters.
INSTANTIATE_TEST_SUITE_P(
    EveryFormatOfEverySystem, SeededListTest,
    testing::Values(SeededCase{"DEMO", "ZLSL0100", 8, false, true},
                    SeededCase{"DEMO", "ZLSL0101", 8, true, true},
                    SeededCase{"MIDDLE", "ZLSL0100", 8, false, true},
                    SeededCase{"MIDDLE", "ZLSL0101", 8, true, true},
                    SeededCase{"LEGACY", "ZLSL0100", 6, false, false}),
    [](const auto& info) { return std::string(info.param.system) + "_" + info.param.format; });

TEST_F(ListSharesTest, ADescriptionOutsideTheInvariantCharactersIsSentInTheSystemsCcsid) {
  // MIDDLE is CCSID 273: its sample ARCHIVE description has u-umlaut, 0xD0 there (0xDC in 37).
  transport::CallReply reply =
      List(ListCall().System("MIDDLE").Qualifier("ARCHIVE").ReceiverLength(1188));
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  auto entries = hostbytes::ParseShareEntries(reply.outputs[0], false, false);
  ASSERT_EQ(entries.size(), 1u);
  // The umlaut bytes are put in by hand between the plain pieces, which makes 19 bytes.
  Bytes expected = Join({Ebcdic("Ablage f"), Bytes{0xD0}, Ebcdic("r Entw"), Bytes{0xD0},
                         Ebcdic("rfe")});
  // 0x40 is the EBCDIC blank; it fills the remaining 31 of the field's 50 bytes.
  expected.resize(50, 0x40);
  EXPECT_EQ(entries[0].description, expected);
}

TEST_F(ListSharesTest, ReleaseFrom040400Below050100HasNoPublishField) {
  AddSystem("REL0404", "040400");
  simhost::ShareRecord share;
  share.name = "P1";
  share.type = simhost::DeviceType::Print;
  share.outputQueue = "Q1";
  share.outputQueueLibrary = "QGPL";
  share.printType = 1;
  AddShare("REL0404", share);
  // This release takes seven parameters, one fewer than 060100 and one more than 040300.
  transport::CallReply reply = List(
      ListCall().System("REL0404").Format("ZLSL0101").ReceiverLength(6222).Parameters(7));
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  auto entries = hostbytes::ParseShareEntries(reply.outputs[0], true, false);
  ASSERT_EQ(entries.size(), 1u);
  // The path displacement is what shows the absent field: 197 here against 198 with the publish
  // byte. The entry length cannot show it, since both round up to 200.
  EXPECT_EQ(entries[0].pathDisplacement, 197);
  EXPECT_EQ(entries[0].entryLength, 200);
}

TEST_F(ListSharesTest, OneNameListsJustThatShareWhateverItsCase) {
  // Share names are found in any case and come back as stored, unlike the object list, which
  // refuses a name in lower case.
  transport::CallReply reply = List(ListCall().Qualifier("reports").ReceiverLength(1188));
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  auto entries = hostbytes::ParseShareEntries(reply.outputs[0], false, false);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(FromEbcdic(entries[0].name), "REPORTS");
  EXPECT_EQ(FromEbcdic(entries[0].path), "/data/reports");
  auto information = hostbytes::ParseListInformation(reply.outputs[2]);
  EXPECT_EQ(information.total, 1);
  EXPECT_EQ(information.complete, "C");
}

TEST_F(ListSharesTest, AMissingShareGivesACompleteEmptyList) {
  // A well-formed name without a share is not an error: the call completes with a total of 0, and
  // the list counts as complete.
  transport::CallReply reply = List(ListCall().Qualifier("NOSUCH").ReceiverLength(11880));
  ASSERT_EQ(reply.status, Status::Completed) << reply.failureText;
  EXPECT_TRUE(reply.outputs[0].empty());
  auto information = hostbytes::ParseListInformation(reply.outputs[2]);
  EXPECT_EQ(information.total, 0);
  EXPECT_EQ(information.returned, 0);
  EXPECT_EQ(information.complete, "C");
}

TEST_F(ListSharesTest, AShortReceiverTakesTheWholeEntriesThatFitAndSaysPartial) {
  // The full reply serves as the reference: entry lengths and expected bytes are taken from it
  // instead of being written down.
  transport::CallReply full = List(ListCall());
  ASSERT_EQ(full.status, Status::Completed);
  auto all = hostbytes::ParseShareEntries(full.outputs[0], false, false);
  // The third entry's length is needed below for the receiver that just misses it.
  ASSERT_GE(all.size(), 3u);
  std::int32_t twoEntries = all[0].entryLength + all[1].entryLength;
  // The smallest and the largest receiver that take exactly two entries: their own length, and one
  // byte less than three entries need.
  for (std::int32_t length : {twoEntries, twoEntries + all[2].entryLength - 1}) {
    SCOPED_TRACE(length);
    transport::CallReply reply = List(ListCall().ReceiverLength(length));
    ASSERT_EQ(reply.status, Status::Completed);
    auto information = hostbytes::ParseListInformation(reply.outputs[2]);
    EXPECT_EQ(information.total, 16);
    EXPECT_EQ(information.returned, 2);
    EXPECT_EQ(information.complete, "P");
    // Only the bytes written come back: exactly the first two entries.
    EXPECT_EQ(reply.outputs[0], Bytes(full.outputs[0].begin(), full.outputs[0].begin() + twoEntries));
  }
}

TEST_F(ListSharesTest, AnEmptyReceiverReturnsNoEntries) {
  transport::CallReply reply = List(ListCall().ReceiverLength(0));
  ASSERT_EQ(reply.status, Status::Completed);
  EXPECT_TRUE(reply.outputs[0].empty());
  auto information = hostbytes::ParseListInformation(reply.outputs[2]);
  // The total still tells how many shares there are, so a caller can learn the size of the list
  // with an empty receiver.
  EXPECT_EQ(information.total, 16);
  EXPECT_EQ(information.returned, 0);
  // Partial, because 0 of 16 entries were returned; a list that has no entries at all is marked C
  // instead.
  EXPECT_EQ(information.complete, "P");
}

TEST_F(ListSharesTest, TheErrorCodeComesBackAsSentAndInputsComeBackEmpty) {
  transport::CallRequest request = ListCall().Build();
  // A value that can be recognised, so the check below proves that the bytes sent are the bytes
  // returned.
  request.parameters[5].data = Be32(16);
  transport::CallReply reply = transport_.Call(request);
  ASSERT_EQ(reply.status, Status::Completed);
  EXPECT_EQ(reply.outputs[5], Be32(16));
  // These are the pure inputs: receiver length, format, qualifier, share kind and reserved bytes.
  // They keep their places in the outputs with no data, so the positions of the others do not
  // shift.
  for (std::size_t input : {1u, 3u, 4u, 6u, 7u}) EXPECT_TRUE(reply.outputs[input].empty());
}

// Requests the host ends with an escape message: the message id, its text in the system's
// CCSID, and nothing written to the receiver.
struct RefusedCase {
  const char* name;
  ListCall call;
  // Runs on the built request and reaches what the cases do not set through ListCall, such as a
  // field one byte short or a wrong usage.
  void (*damage)(transport::CallRequest&);  // spoils a well-formed request, or null
  const char* id;
  const char* text;
};

class RefusedListTest : public ListSharesTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedListTest, EndsWithTheHostMessage) {
  const RefusedCase& c = GetParam();
  // Each test builds its own request, so the damage does not reach the shared case table.
  transport::CallRequest request = c.call.Build();
  if (c.damage != nullptr) c.damage(request);
  transport::CallReply reply = transport_.Call(request);
  // Failed is a host refusal with a message; the tests that follow read that message, so the test
  // ends here on any other status.
  ASSERT_EQ(reply.status, Status::Failed) << reply.failureText;
  ASSERT_EQ(reply.messages.size(), 1u);
  EXPECT_EQ(reply.messages[0].id, c.id);
  EXPECT_EQ(FromEbcdic(reply.messages[0].text), c.text);
  // A refused call still answers with one output per parameter sent, even when the count itself is
  // what was wrong.
  ASSERT_EQ(reply.outputs.size(), request.parameters.size());
  EXPECT_TRUE(reply.outputs[0].empty());
}

// Each case breaks one rule and keeps the others, so that the expected message is the one that
// applies: LEGACY asks for ZLSL0101 with its correct six parameters to reach the format check.
// Message texts count parameters from 1 and the code from 0, so damage to parameters[3] is
// reported as parameter 4.
const RefusedCase kRefusedCases[] = {
    {"SevenParametersOn060100", ListCall().Parameters(7), nullptr, "CPF3C90",
     "Parameter count 7 not valid for this release."},
    {"SixParametersOn060100", ListCall().Parameters(6), nullptr, "CPF3C90",
     "Parameter count 6 not valid for this release."},
    {"SevenParametersOn040300", ListCall().System("LEGACY").Parameters(7), nullptr, "CPF3C90",
     "Parameter count 7 not valid for this release."},
    {"EightParametersOn040300", ListCall().System("LEGACY"), nullptr, "CPF3C90",
     "Parameter count 8 not valid for this release."},
    {"ExtendedFormatOn040300", ListCall().System("LEGACY").Format("ZLSL0101").Parameters(6),
     nullptr, "CPF3C91", "Format name ZLSL0101 not valid for this release."},
    {"ExtendedServerFormatOn040300",
     ListCall().System("LEGACY").Format("ZLSL0201").Parameters(6), nullptr, "CPF3C91",
     "Format name ZLSL0201 not valid for this release."},
    {"UnknownFormat", ListCall().Format("ZLSL0300"), nullptr, "CPF3C91",
     "Format name ZLSL0300 not valid for this release."},
    {"ReceiverLengthNotTheReceiverGiven", ListCall().ReceiverLength(1000).ProvidedLength(2000), nullptr,
     "CPF3C92", "Receiver length 1000 not valid for a receiver of 2000 bytes."},
    {"NegativeReceiverLength", ListCall().ReceiverLength(-1).ProvidedLength(0), nullptr, "CPF3C92",
     "Receiver length -1 not valid for a receiver of 0 bytes."},
    {"ShareKindNotAll", ListCall().ShareKind("*NONE"), nullptr, "CPF3C95",
     "Value *NONE not valid for parameter 7."},
    {"BlankQualifier", ListCall().Qualifier(""), nullptr, "CPF3C95", "Value  not valid for parameter 5."},
    {"ShortFormatName", ListCall(),
     [](transport::CallRequest& r) { r.parameters[3].data.pop_back(); }, "CPF3C93",
     "Parameter 4 has 7 bytes; 8 bytes expected."},
    {"ShortReceiverLength", ListCall(),
     [](transport::CallRequest& r) { r.parameters[1].data.resize(2); }, "CPF3C93",
     "Parameter 2 has 2 bytes; 4 bytes expected."},
    {"LongQualifier", ListCall(),
     [](transport::CallRequest& r) { r.parameters[4].data.push_back(0x40); }, "CPF3C93",
     "Parameter 5 has 16 bytes; 15 bytes expected."},
    {"ShortListInformation", ListCall(),
     [](transport::CallRequest& r) { r.parameters[2].outputLength = 64; }, "CPF3C93",
     "Parameter 3 has 64 bytes; 65 bytes expected."},
    {"EmptyReservedBytes", ListCall(),
     [](transport::CallRequest& r) { r.parameters[7].data.clear(); }, "CPF3C93",
     "Parameter 8 has 0 bytes; 8 bytes expected."},
    {"ReceiverSentAsInput", ListCall(),
     [](transport::CallRequest& r) { r.parameters[0].usage = transport::Usage::Input; }, "CPF3C94",
     "Parameter 1 not passed as output."},
    {"OutputCarryingData", ListCall(),
     [](transport::CallRequest& r) { r.parameters[2].data.assign(65, 0); }, "CPF3C94",
     "Parameter 3 not passed as output."},
    {"ErrorCodeSentAsInput", ListCall(),
     [](transport::CallRequest& r) { r.parameters[5].usage = transport::Usage::Input; }, "CPF3C94",
     "Parameter 6 not passed as input/output."},
};

// The name field becomes part of the test name, so it has to be unique in the table and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Requests, RefusedListTest, testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListSharesTest, ARefusalCarriesItsInsertsAsSubstitutionData) {
  transport::CallReply count = List(ListCall().Parameters(7));
  ASSERT_EQ(count.messages.size(), 1u);
  // The insert is sent in its raw form, the count as a four-byte number and the format name as
  // eight EBCDIC bytes, beside the finished text that RefusedListTest checks.
  EXPECT_EQ(count.messages[0].substitution, Be32(7));
  transport::CallReply format = List(ListCall().Format("ZLSL0300"));
  ASSERT_EQ(format.messages.size(), 1u);
  EXPECT_EQ(format.messages[0].substitution, Ebcdic("ZLSL0300", 8));
}

TEST_F(ListSharesTest, ARequestWithNoParametersIsRefusedNotCrashed) {
  transport::CallRequest request = ListCall().Build();
  // With nothing to read, the count check has to end the call before any parameter is looked at.
  request.parameters.clear();
  transport::CallReply reply = transport_.Call(request);
  ASSERT_EQ(reply.status, Status::Failed);
  EXPECT_EQ(reply.messages.at(0).id, "CPF3C90");
  // One output per parameter means none at all here, so the receiver at outputs[0] must not be
  // read in this case.
  EXPECT_TRUE(reply.outputs.empty());
}

}  // namespace
