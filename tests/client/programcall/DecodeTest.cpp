// The decoder against golden receivers: a two-entry list with a path at a displacement, a
// varying text and a linked array of extensions; then every truncated prefix and a table of
// corrupted lengths, displacements and counts, each of which must fail the call with a kind-3
// record naming the program, and leave the records as they were (run under ASan and UBSan).
#include <gtest/gtest.h>

#include <memory>

#include "client/programcall/PcLastFailure.h"
#include "client/programcall/PcProgramCall.h"
#include "client/programcall/PcRecord.h"
#include "tests/client/programcall/HostTest.h"
#include "tests/client/programcall/TestFormats.h"

namespace pctest {
namespace {

constexpr std::size_t kFirstEntryBytes = 44;

// Two entries of the list entry format as a host of release 060100 and CCSID 37 writes them.
Bytes GoldenReceiver() {
  return {
      // entry 0, at offset 0
      0x00, 0x00, 0x00, 0x2C,  // 0 entry length 44
      0xC1, 0xC2, 0xC3, 0x40,  // 1 name "ABC "
      0x00, 0x00, 0x00, 0x19,  // 2 path displacement 25
      0x00, 0x00, 0x00, 0x03,  // 3 path length 3
      0x00, 0x00, 0x00, 0x1C,  // 4 extension displacement 28
      0x00, 0x00, 0x00, 0x02,  // 5 extension count 2
      0xF1,                    // 6 flag "1"
      0x61, 0xA7, 0xA8,        // 8 path "/xy", at 25
      0x00, 0x00, 0x00, 0x02,  // 10[0].0 extension length 2, at 28
      0x4B, 0x83, 0x40, 0x40,  // 10[0].1 ".c" in 4 bytes
      0x00, 0x00, 0x00, 0x03,  // 10[1].0 extension length 3
      0x4B, 0x88, 0xA3, 0x40,  // 10[1].1 ".ht"
      // entry 1, at offset 44
      0x00, 0x00, 0x00, 0x24,  // 0 entry length 36
      0xC4, 0xC5, 0xC6, 0xC7,  // 1 name "DEFG"
      0x00, 0x00, 0x00, 0x19,  // 2 path displacement 25
      0x00, 0x00, 0x00, 0x05,  // 3 path length 5
      0x00, 0x00, 0x00, 0x1E,  // 4 extension displacement 30
      0x00, 0x00, 0x00, 0x00,  // 5 extension count 0
      0xF0,                    // 6 flag "0"
      0x61, 0xC4, 0x61, 0xC5, 0x40,        // 8 path "/D/E "
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // padding up to the entry length
  };
}

Bytes GoldenListInformation() {
  return {
      0x00, 0x00, 0x00, 0x05,  // 0 total entries 5
      0x00, 0x00, 0x00, 0x02,  // 1 entries returned 2
      0xC3,                    // 2 "C", complete
      0xF1, 0xF2, 0xF3,        // 3 opaque, 3 bytes
  };
}

class ListCall : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    Prepare(4);
  }

  void Prepare(WORD elements) {
    parameters_.reset(PcCreateRecord(ListParameters()));
    receiver_.reset(PcCreateRecordArray(ListEntry(), elements));
    information_.reset(PcCreateRecord(ListInformation()));
    ASSERT_TRUE(parameters_ && receiver_ && information_);
    ASSERT_EQ(PcSizeRecordArray(receiver_.get(), 0, elements), 0);
    const LONG length = static_cast<LONG>(PcArrayBufferSize(receiver_.get()));
    const LONG zero = 0;
    PcErrorRecordOwner error;
    parameters_->setRecord(0, receiver_.get(), error.slot());
    parameters_->setData(1, &length, 4, PC_KIND_BINARY, error.slot());
    parameters_->setRecord(2, information_.get(), error.slot());
    parameters_->setText(3, _T("ENTRY100"), error.slot());
    parameters_->setData(4, &zero, 4, PC_KIND_BINARY, error.slot());
    ASSERT_FALSE(error.failed()) << ErrorText(error);
  }

  int Call(Bytes receiver, Bytes information = GoldenListInformation(), LPCWSTR system = _T("DEMO")) {
    host().AnswerOutputs({std::move(receiver), {}, std::move(information), {}, Be32(0)});
    return CallAsAnswered(system);
  }

  int CallAsAnswered(LPCWSTR system = _T("DEMO")) {
    error_.reset();
    std::unique_ptr<PcProgramCall> call(PcCreateProgramCall(_T("TOVIN"), system, error_.slot(), 1));
    return PcCallProgram(call.get(), _T("QSYS/QZLSOLST"), parameters_.get(), error_.slot());
  }

  std::string Entry(WORD index, WORD field) {
    PcRecordArray* entry = PcSelectElement(receiver_.get(), index);
    return entry != nullptr ? FieldText(*entry, field) : "<no entry>";
  }

  // Expects the last call to have failed as malformed with the reason given.
  void ExpectMalformed(const std::string& reason) {
    ASSERT_TRUE(PcIsValidErrorRecord(error_.get()));
    EXPECT_EQ(error_.get()->kind(), 3);
    const std::string text = ErrorText(error_);
    EXPECT_NE(text.find("QSYS/QZLSOLST sent a malformed reply"), std::string::npos) << text;
    EXPECT_NE(text.find(reason), std::string::npos) << text;
  }

  std::unique_ptr<PcParameterRecord> parameters_;
  std::unique_ptr<PcRecordArray> receiver_;
  std::unique_ptr<PcParameterRecord> information_;
  PcErrorRecordOwner error_;
};

TEST_F(ListCall, AsksForAReceiverOfTheLengthInParameterOne) {
  ASSERT_EQ(Call(GoldenReceiver()), 0) << ErrorText(error_);
  const auto& sent = host().lastRequest().parameters;
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[0].usage, transport::Usage::Output);
  EXPECT_EQ(sent[0].outputLength, 4u * 200);  // four entries of the maximum entry length
  EXPECT_EQ(sent[1].data, Be32(800));
  EXPECT_EQ(sent[2].usage, transport::Usage::Output);
  EXPECT_EQ(sent[2].outputLength, 12u);  // the fixed size of the list information
  EXPECT_EQ(sent[3].data, Bytes({0xC5, 0xD5, 0xE3, 0xD9, 0xE8, 0xF1, 0xF0, 0xF0}));  // ENTRY100
}

TEST_F(ListCall, DecodesBothEntriesWithPathsAndExtensions) {
  ASSERT_EQ(Call(GoldenReceiver()), 0) << ErrorText(error_);
  EXPECT_EQ(Entry(0, 0), "44");
  EXPECT_EQ(Entry(0, 1), "ABC");
  EXPECT_EQ(Entry(0, 6), "1");
  EXPECT_EQ(Entry(0, 8), "/xy");
  EXPECT_EQ(Entry(1, 1), "DEFG");
  EXPECT_EQ(Entry(1, 8), "/D/E");
  EXPECT_EQ(Entry(1, 6), "0");
  EXPECT_EQ(Entry(2, 1), "<no data>");  // the host sent two entries

  LONG total = 0;
  LONG returned = 0;
  EXPECT_EQ(information_->getBinary(0, &total), 0);
  EXPECT_EQ(information_->getBinary(1, &returned), 0);
  EXPECT_EQ(total, 5);
  EXPECT_EQ(returned, 2);
  EXPECT_EQ(FieldText(*information_, 2), "C");

  PcRecordArray* extensions = nullptr;
  ASSERT_EQ(PcSelectElement(receiver_.get(), 0)->getBinary(10, &extensions), 0);
  ASSERT_NE(extensions, nullptr);
  EXPECT_EQ(extensions->elementCount(), 2u);
  EXPECT_EQ(FieldText(*PcSelectElement(extensions, 0), 1), ".c");  // used length 2 of 4
  EXPECT_EQ(FieldText(*PcSelectElement(extensions, 1), 1), ".ht");
  EXPECT_EQ(PcSelectElement(extensions, 2), nullptr);

  PcRecordArray* none = nullptr;
  ASSERT_EQ(PcSelectElement(receiver_.get(), 1)->getBinary(10, &none), 0);
  EXPECT_EQ(none->elementCount(), 0u);  // an extension count of 0 yields no entries
}

TEST_F(ListCall, TakesNoBytesForFieldsGatedAboveTheRelease) {
  host().AddSystem("V4R4", "040400", 37);
  // The same first entry without the flag byte of release 050100: everything moves up by one.
  const Bytes entry = {
      0x00, 0x00, 0x00, 0x2B,  // 0 entry length 43
      0xC1, 0xC2, 0xC3, 0x40,  // 1 name "ABC "
      0x00, 0x00, 0x00, 0x18,  // 2 path displacement 24
      0x00, 0x00, 0x00, 0x03,  // 3 path length 3
      0x00, 0x00, 0x00, 0x1B,  // 4 extension displacement 27
      0x00, 0x00, 0x00, 0x01,  // 5 extension count 1
      0x61, 0xA7, 0xA8,        // 8 path "/xy", at 24
      0x00, 0x00, 0x00, 0x02,  // 10[0].0 extension length 2, at 27
      0x4B, 0x83, 0x40, 0x40,  // 10[0].1 ".c"
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // padding up to 43
  };
  ASSERT_EQ(Call(entry, GoldenListInformation(), _T("V4R4")), 0) << ErrorText(error_);
  EXPECT_EQ(Entry(0, 6), "<no data>");
  EXPECT_EQ(Entry(0, 8), "/xy");
  EXPECT_EQ(Entry(1, 1), "<no data>");
}

TEST_F(ListCall, DecodesAnEmptyReceiverAsNoEntries) {
  ASSERT_EQ(Call({}), 0) << ErrorText(error_);
  EXPECT_EQ(Entry(0, 1), "<no data>");
}

TEST_F(ListCall, RefusesEveryTruncatedPrefixButTheEntryBoundary) {
  const Bytes golden = GoldenReceiver();
  for (std::size_t length = 1; length < golden.size(); ++length) {
    SCOPED_TRACE("prefix of " + std::to_string(length) + " bytes");
    const int result = Call(Bytes(golden.begin(), golden.begin() + static_cast<long>(length)));
    if (length == kFirstEntryBytes) {
      EXPECT_EQ(result, 0) << ErrorText(error_);
      EXPECT_EQ(Entry(0, 8), "/xy");
      EXPECT_EQ(Entry(1, 1), "<no data>");
    } else {
      EXPECT_NE(result, 0);
      ExpectMalformed("entry ");
    }
  }
}

struct Corruption {
  const char* name;
  std::size_t offset;  // where the big-endian value is written
  std::int32_t value;
  const char* reason;
};

const Corruption kCorruptions[] = {
    {"entry length 0", 0, 0, "entry 0 at offset 0, entry length 0"},
    {"entry length negative", 0, -4, "entry length -4"},
    {"entry length past the end", 0, 200, "runs past the end of the bytes sent"},
    {"entry length inside the fixed fields", 0, 20, "field 5: needs 4 bytes at offset 20"},
    {"second entry length 0", 44, 0, "entry 1 at offset 44, entry length 0"},
    {"path displacement outside the entry", 8, 60, "displacement 60 leads outside the entry"},
    {"path displacement negative", 8, -1, "displacement -1"},
    {"path runs past the entry", 12, 30, "field 8: needs 30 bytes at offset 25"},
    {"path length negative", 12, -1, "field 8: negative length -1"},
    {"extension count past the entry", 20, 1000, "count 1000 does not fit"},
    {"extension count negative", 20, -2, "count -2"},
    {"extension count one too many", 20, 3, "count 3 does not fit"},
    {"extension used length above its field", 28, 9, "used length 9 does not fit"},
    {"extension displacement outside the entry", 16, 45, "displacement 45 leads outside"},
};

class CorruptedReceiver : public ListCall, public ::testing::WithParamInterface<Corruption> {};

TEST_P(CorruptedReceiver, FailsTheCallAndKeepsTheEarlierData) {
  ASSERT_EQ(Call(GoldenReceiver()), 0);
  Bytes corrupted = GoldenReceiver();
  const Bytes value = Be32(GetParam().value);
  std::copy(value.begin(), value.end(), corrupted.begin() + static_cast<long>(GetParam().offset));
  EXPECT_NE(Call(corrupted), 0);
  ExpectMalformed(GetParam().reason);
  EXPECT_EQ(Entry(0, 1), "ABC");  // the records still hold what the earlier call received
  EXPECT_EQ(Entry(1, 8), "/D/E");
  LONG returned = 0;
  EXPECT_EQ(information_->getBinary(1, &returned), 0);
  EXPECT_EQ(returned, 2);
}

INSTANTIATE_TEST_SUITE_P(Receivers, CorruptedReceiver, ::testing::ValuesIn(kCorruptions),
                         [](const ::testing::TestParamInfo<Corruption>& info) {
                           std::string name = info.param.name;
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST_F(ListCall, ReadsEveryEntryTheReceiverHeldBeyondTheElementsSizedFor) {
  Prepare(1);
  const LONG length = static_cast<LONG>(GoldenReceiver().size());
  PcErrorRecordOwner error;
  ASSERT_EQ(parameters_->setData(1, &length, 4, PC_KIND_BINARY, error.slot()), 0);
  EXPECT_EQ(Call(GoldenReceiver()), 0);
  EXPECT_EQ(Entry(0, 1), "ABC");
  EXPECT_EQ(Entry(1, 8), "/D/E");
  EXPECT_EQ(Entry(2, 1), "<no entry>");
}

TEST_F(ListCall, TakesAsManyEntriesAsAnArrayCountsAndCallsMoreAListTooLong) {
  const Bytes golden = GoldenReceiver();
  const Bytes entry(golden.begin() + kFirstEntryBytes, golden.end());
  const auto Entries = [&entry](std::size_t count) {
    Bytes receiver;
    receiver.reserve(entry.size() * count);
    for (std::size_t i = 0; i < count; ++i) receiver.insert(receiver.end(), entry.begin(), entry.end());
    return receiver;
  };
  const LONG length = static_cast<LONG>(entry.size() * 65536);
  PcErrorRecordOwner error;
  ASSERT_EQ(parameters_->setData(1, &length, 4, PC_KIND_BINARY, error.slot()), 0);
  ASSERT_EQ(Call(Entries(65535)), 0) << ErrorText(error_);
  EXPECT_EQ(Entry(65534, 1), "DEFG");

  PcClearLastFailure();
  EXPECT_NE(Call(Entries(65536)), 0);
  EXPECT_EQ(PcGetLastFailure().kind, PC_FAILURE_LIST_TOO_LONG);
  const std::string text = ErrorText(error_);
  EXPECT_NE(text.find("QSYS/QZLSOLST listed too much: parameter 0: more entries than the 65535 a "
                      "receiver array can hold came back at offset " +
                      std::to_string(65535 * entry.size())),
            std::string::npos)
      << text;
  EXPECT_EQ(Entry(65534, 1), "DEFG");  // the records keep what the earlier call received
}

TEST_F(ListCall, RefusesMoreBytesThanTheReceiverLength) {
  const LONG shortLength = 40;
  PcErrorRecordOwner error;
  ASSERT_EQ(parameters_->setData(1, &shortLength, 4, PC_KIND_BINARY, error.slot()), 0);
  EXPECT_NE(Call(GoldenReceiver()), 0);
  ExpectMalformed("parameter 0: 80 bytes came back, more than the 40 sent");
}

TEST_F(ListCall, RefusesAShortListInformation) {
  Bytes information = GoldenListInformation();
  information.pop_back();
  EXPECT_NE(Call(GoldenReceiver(), information), 0);
  ExpectMalformed("parameter 2: field 3: needs 3 bytes at offset 9, but only 2 remain");
}

TEST_F(ListCall, RefusesAReplyWithoutOneOutputPerParameter) {
  host().AnswerOutputs({GoldenReceiver(), {}, GoldenListInformation()});
  EXPECT_NE(CallAsAnswered(), 0);
  ExpectMalformed("the reply holds 3 outputs for 5 parameters");
}

TEST_F(ListCall, RefusesAnErrorCodeOfAnotherLength) {
  host().AnswerOutputs({GoldenReceiver(), {}, GoldenListInformation(), {}, {0x00, 0x00}});
  EXPECT_NE(CallAsAnswered(), 0);
  ExpectMalformed("parameter 4: 2 bytes came back for a field of 4");
}

TEST_F(ListCall, ReadsBackAnInputOutputValue) {
  host().AnswerOutputs({GoldenReceiver(), {}, GoldenListInformation(), {}, Be32(3401)});
  ASSERT_EQ(CallAsAnswered(), 0) << ErrorText(error_);
  LONG code = 0;
  EXPECT_EQ(parameters_->getBinary(4, &code), 0);
  EXPECT_EQ(code, 3401);
}

// A format without maximum entry length: fixed-size records, whose size depends on the release.
TEST_F(HostTest, ReadsFixedRecordsOfTheHostRelease) {
  host().AddSystem("V5R1", "050100", 37);
  std::unique_ptr<PcRecordArray> receiver(PcCreateRecordArray(ServerRecord(), 1));
  std::unique_ptr<PcParameterRecord> parameters(PcCreateRecord(ListParameters()));
  std::unique_ptr<PcParameterRecord> information(PcCreateRecord(ListInformation()));
  EXPECT_EQ(PcArrayBufferSize(receiver.get()), 12u);  // before any call: every field counted
  PcErrorRecordOwner error;
  const LONG length = static_cast<LONG>(PcArrayBufferSize(receiver.get()));
  parameters->setRecord(0, receiver.get(), error.slot());
  parameters->setData(1, &length, 4, PC_KIND_BINARY, error.slot());
  parameters->setRecord(2, information.get(), error.slot());
  ASSERT_FALSE(error.failed());
  const Bytes record = {
      0x00, 0x00, 0x00, 0x07,              // 0 binary 7
      0xE2, 0xD9, 0xE5, 0xF0, 0xF1, 0x40,  // 1 "SRV01 "
  };                                       // 2 is from 050200: not sent by a 050100 host
  host().AnswerOutputs({record, {}, GoldenListInformation(), {}, Be32(0)});
  std::unique_ptr<PcProgramCall> call(PcCreateProgramCall(_T("TOVIN"), _T("V5R1"), error.slot(), 1));
  ASSERT_EQ(PcCallProgram(call.get(), _T("QSYS/QZLSOLST"), parameters.get(), error.slot()), 0)
      << ErrorText(error);
  PcRecordArray* server = PcSelectElement(receiver.get(), 0);
  EXPECT_EQ(FieldText(*server, 1), "SRV01");
  EXPECT_EQ(FieldText(*server, 2), "<no data>");
  EXPECT_EQ(PcArrayBufferSize(receiver.get()), 10u);  // now known: the 050100 size
  // A second record, even a partial one, does not fit the one-element array.
  host().AnswerOutputs({Join({record, {0x00, 0x00}}), {}, GoldenListInformation(), {}, Be32(0)});
  EXPECT_NE(PcCallProgram(call.get(), _T("QSYS/QZLSOLST"), parameters.get(), error.slot()), 0);
}

}  // namespace
}  // namespace pctest
