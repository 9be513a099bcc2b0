// The encoder against golden request bytes: every kind that is sent, blank padding in the
// host's CCSID, release gates that leave parameters out, and the failures found only when the
// host's CCSID and release are known.
#include <gtest/gtest.h>

#include <memory>

#include "client/programcall/PcProgramCall.h"
#include "client/programcall/PcRecord.h"
#include "tests/client/programcall/HostTest.h"
#include "tests/client/programcall/TestFormats.h"

namespace pctest {
namespace {

using transport::Usage;

// A filled "change" call: share name, path by pointer, session bytes, CCSID, two extensions.
class ChangeCall : public HostTest {
 protected:
  void SetUp() override {
    // The base SetUp has to run first: host() dereferences a pointer that stays null until the
    // scripted transport is installed.
    HostTest::SetUp();
    parameters_.reset(PcCreateRecord(ChangeParameters()));
    extensions_.reset(PcCreateRecordArray(ExtensionSent(), 2));
    list_.reset(PcCreateRecord(ExtensionList()));
    // Creating from a refused format gives null, so SetUp stops here before the calls below go
    // through a null pointer.
    ASSERT_TRUE(parameters_ && extensions_ && list_);
    const LONG pathLength = 4;
    const BYTE session[] = {0x01, 0x02, 0x03};
    const LONG ccsid = 1200;
    const LONG zero = 0;
    ASSERT_EQ(parameters_->setText(0, _T("SHARE1"), error_.slot()), 0);
    // Field 1 takes the address of the pointer variable, not the path bytes. How many bytes lie
    // behind the pointer is told by field 2, set to 4 on the next line.
    ASSERT_EQ(parameters_->setData(1, &path_, 4, PC_KIND_POINTER, error_.slot()), 0);
    ASSERT_EQ(parameters_->setData(2, &pathLength, 4, PC_KIND_BINARY, error_.slot()), 0);
    // Only 3 of the field's 8 bytes are given, so the request shows how the encoder fills the
    // other 5.
    ASSERT_EQ(parameters_->setData(3, session, sizeof(session), PC_KIND_BYTES, error_.slot()), 0);
    ASSERT_EQ(parameters_->setData(4, &ccsid, 4, PC_KIND_BINARY, error_.slot()), 0);
    ASSERT_EQ(parameters_->setData(6, &zero, 4, PC_KIND_BINARY, error_.slot()), 0);
    AddExtension(0, {0x00, 0x63, 0x00, 0x73}, 4);
    AddExtension(1, {0x00, 0x68}, 2);
    // Both elements are filled, so the count in field 1 of the list is 2. It must not exceed the
    // size of the array bound in field 0.
    const LONG count = 2;
    ASSERT_EQ(list_->setRecord(0, extensions_.get(), error_.slot()), 0);
    ASSERT_EQ(list_->setData(1, &count, 4, PC_KIND_BINARY, error_.slot()), 0);
    ASSERT_EQ(parameters_->setRecord(5, list_.get(), error_.slot()), 0);
    ASSERT_FALSE(error_.failed()) << ErrorText(error_);
  }

  // Fills one element of the extension array. The length is passed apart from the bytes because it
  // is a field of its own: entry 1 says 2, while its bytes take 4 in the request. A failed ASSERT
  // leaves only this helper, and SetUp goes on.
  void AddExtension(WORD index, std::vector<BYTE> bytes, LONG length) {
    PcRecordArray* entry = PcSelectElement(extensions_.get(), index);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->setData(0, &length, 4, PC_KIND_BINARY, error_.slot()), 0);
    ASSERT_EQ(entry->setData(1, bytes.data(), static_cast<DWORD>(bytes.size()), PC_KIND_BYTES,
                             error_.slot()),
              0);
  }

  // Calls "QSYS/QZLSCHFS" on a system, answering with the error code unchanged.
  int Call(LPCWSTR system, std::size_t parameterCount) {
    // parameterCount is the number of parameters left after release gating and must be at least 1,
    // since back() needs an element. The last output is the error code, answered as four zero
    // bytes; the ones before it stay empty because those parameters are input only.
    std::vector<Bytes> outputs(parameterCount);
    outputs.back() = Be32(0);
    host().AnswerOutputs(outputs);
    // Each use makes its own call object, so one test can send the same parameter record to
    // several systems.
    std::unique_ptr<PcProgramCall> call(PcCreateProgramCall(_T("TOVIN"), system, error_.slot(), 1));
    return PcCallProgram(call.get(), _T("QSYS/QZLSCHFS"), parameters_.get(), error_.slot());
  }

  const BYTE pathBytes_[4] = {0x00, 0x2F, 0x00, 0x61};  // "/a", UTF-16 big-endian
  // A member, so that the address handed over as field 1 stays valid for the whole test.
  const BYTE* path_ = pathBytes_;
  std::unique_ptr<PcParameterRecord> parameters_;
  std::unique_ptr<PcRecordArray> extensions_;
  std::unique_ptr<PcParameterRecord> list_;
  PcErrorRecordOwner error_;
};

TEST_F(ChangeCall, SendsEveryKindInHostForm) {
  // The name is given in lower case while the fixture registers DEMO: the system is still found,
  // and the request carries the name as given.
  ASSERT_EQ(Call(_T("demo"), 7), 0) << ErrorText(error_);
  const transport::CallRequest& request = host().lastRequest();
  EXPECT_EQ(request.system, "demo");
  EXPECT_EQ(request.program, "QSYS/QZLSCHFS");
  ASSERT_EQ(request.parameters.size(), 7u);
  const Bytes expected[] = {
      {0xE2, 0xC8, 0xC1, 0xD9, 0xC5, 0xF1, 0x40, 0x40, 0x40, 0x40},  // "SHARE1", EBCDIC blanks
      {0x00, 0x2F, 0x00, 0x61},                                      // the pointed path bytes
      {0x00, 0x00, 0x00, 0x04},                                      // path length 4
      {0x01, 0x02, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00},              // session, zero-padded
      {0x00, 0x00, 0x04, 0xB0},                                      // CCSID 1200
      Join({Be32(4), {0x00, 0x63, 0x00, 0x73},                       // extension 0: length, bytes
            Be32(2), {0x00, 0x68, 0x00, 0x00},                       // extension 1, zero-padded
            Be32(2)}),                                               // extension count
      {0x00, 0x00, 0x00, 0x00},                                      // error code
  };
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(request.parameters[i].data, expected[i]) << "parameter " << i;
    // Parameter 6, the error code, is the one the host also writes to.
    EXPECT_EQ(request.parameters[i].usage, i == 6 ? Usage::InputOutput : Usage::Input);
  }
}

TEST_F(ChangeCall, LeavesOutParametersGatedAboveTheRelease) {
  host().AddSystem("V4R4", "040400", 37);
  host().AddSystem("V4R3", "040300", 37);
  // An empty release counts as below both gates, so this host gets the same five parameters as
  // V4R3.
  host().AddSystem("NORELEASE", "", 37);
  // Seven parameters less the CCSID make six. Release 040400 is high enough for the extension
  // list, while 040300 in the loop below is not.
  ASSERT_EQ(Call(_T("V4R4"), 6), 0) << ErrorText(error_);
  const auto& at040400 = host().lastRequest().parameters;
  ASSERT_EQ(at040400.size(), 6u);                          // the CCSID (from 050100) is left out
  EXPECT_EQ(at040400[4].data.size(), 20u);  // then the extension list: 2 × (4 + 4) + 4
  for (LPCWSTR older : {_T("V4R3"), _T("NORELEASE")}) {
    ASSERT_EQ(Call(older, 5), 0) << ErrorText(error_);
    const auto& parameters = host().lastRequest().parameters;
    ASSERT_EQ(parameters.size(), 5u);                       // CCSID and extension list left out
    EXPECT_EQ(parameters[4].usage, Usage::InputOutput);     // the error code follows the bytes
  }
}

TEST_F(ChangeCall, RefusesTextThatOutgrowsTheFieldInTheHostCcsid) {
  host().AddSystem("UTF8", "060100", 1208);
  // Six characters fit the 10-character field, but take 12 bytes in UTF-8.
  ASSERT_EQ(parameters_->setText(0, u"\u00C4\u00C4\u00C4\u00C4\u00C4\u00C4", error_.slot()), 0);
  // On DEMO the same text would fit, since CCSID 37 stores each of these letters in one byte, 6 of
  // 10. Here 6 × 2 = 12 bytes outgrow the field, which shows only when the call encodes it.
  EXPECT_NE(Call(_T("UTF8"), 7), 0);
  ASSERT_TRUE(PcIsValidErrorRecord(error_.get()));
  // Kind 3 is a text record made on the client; a failure reported by the host has kind 4.
  EXPECT_EQ(error_.get()->kind(), 3);
  EXPECT_NE(ErrorText(error_).find("parameter 0"), std::string::npos) << ErrorText(error_);
  EXPECT_NE(ErrorText(error_).find("holds 10 bytes, but the text needs 12 in CCSID 1208"),
            std::string::npos)
      << ErrorText(error_);
  // The refusal comes before anything is sent, so the host never sees part of a request.
  EXPECT_TRUE(host().requests().empty());
}

TEST_F(ChangeCall, RefusesALinkedCountAboveTheArray) {
  const LONG tooMany = 3;
  // Replaces the count of 2 from SetUp. setData accepts the 3, and the mismatch with the bound
  // array is reported by the call.
  ASSERT_EQ(list_->setData(1, &tooMany, 4, PC_KIND_BINARY, error_.slot()), 0);
  EXPECT_NE(Call(_T("DEMO"), 7), 0);
  EXPECT_NE(ErrorText(error_).find("counts 3 elements, but the array has 2"), std::string::npos)
      << ErrorText(error_);
}

TEST_F(ChangeCall, RefusesAPointerWithoutDataButWithALength) {
  // Field 2 still holds the length 4 from SetUp, so a null pointer now claims four bytes. An unset
  // pointer with length 0 is accepted instead and goes out as an empty parameter.
  path_ = nullptr;
  ASSERT_EQ(parameters_->setData(1, &path_, 4, PC_KIND_POINTER, error_.slot()), 0);
  EXPECT_NE(Call(_T("DEMO"), 7), 0);
  EXPECT_NE(ErrorText(error_).find("points to no data"), std::string::npos) << ErrorText(error_);
}

TEST_F(ChangeCall, RefusesACharacterTheHostCcsidCannotStore) {
  ASSERT_EQ(parameters_->setText(0, _T("\u20AC"), error_.slot()), 0);  // no euro sign in 37
  EXPECT_NE(Call(_T("DEMO"), 7), 0);
  EXPECT_NE(ErrorText(error_).find("CCSID 37 cannot represent"), std::string::npos) << ErrorText(error_);
}

TEST_F(HostTest, SendsUnsetFieldsAsBlanksZeroAndZeroBytes) {
  std::unique_ptr<PcParameterRecord> parameters(PcCreateRecord(ChangeParameters()));
  // No field of the record has been set. The reply has six empty outputs for the input parameters,
  // then the error code.
  host().AnswerOutputs({{}, {}, {}, {}, {}, {}, Be32(0)});
  PcErrorRecordOwner error;
  std::unique_ptr<PcProgramCall> call(PcCreateProgramCall(_T("TOVIN"), _T("DEMO"), error.slot(), 1));
  ASSERT_EQ(PcCallProgram(call.get(), _T("QSYS/QZLSCHFS"), parameters.get(), error.slot()), 0)
      << ErrorText(error);
  const auto& sent = host().lastRequest().parameters;
  EXPECT_EQ(sent[0].data, Bytes(10, 0x40));  // blanks
  EXPECT_TRUE(sent[1].data.empty());         // pointer of length 0
  EXPECT_EQ(sent[2].data, Be32(0));
  EXPECT_EQ(sent[3].data, Bytes(8, 0x00));
  EXPECT_EQ(sent[5].data, Be32(0));          // unbound extension list: no entries, count 0
}

TEST_F(HostTest, TakesDecimalTextForBinaryFields) {
  std::unique_ptr<PcParameterRecord> parameters(PcCreateRecord(ChangeParameters()));
  PcErrorRecordOwner error;
  // Blanks around the number and a leading minus are accepted; a blank between digits, as in the
  // last refused text below, is not.
  EXPECT_EQ(parameters->setText(4, _T(" -1200 "), error.slot()), 0);
  LONG value = 0;
  EXPECT_EQ(parameters->getBinary(4, &value), 0);
  EXPECT_EQ(value, -1200);
  // 2147483648 is one more than a signed 32-bit field can hold. The empty text and the lone minus
  // have no digits.
  for (LPCWSTR bad : {_T("12a"), _T(""), _T("-"), _T("2147483648"), _T("1 2")}) {
    // A separate owner for each text keeps an earlier refusal from matching in place of this one,
    // and leaves error clean for the final check.
    PcErrorRecordOwner refused;
    EXPECT_NE(parameters->setText(4, bad, refused.slot()), 0);
    ASSERT_TRUE(PcIsValidErrorRecord(refused.get()));
    EXPECT_NE(ErrorText(refused).find("field 4 is binary"), std::string::npos) << ErrorText(refused);
  }
  // The lowest 32-bit value is valid, although the same digits without the minus were refused
  // above.
  EXPECT_EQ(parameters->setText(4, _T("-2147483648"), error.slot()), 0);
  EXPECT_FALSE(error.failed());
}

}  // namespace
}  // namespace pctest
