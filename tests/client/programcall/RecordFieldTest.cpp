// Setting and reading fields: what each kind takes, the errors that name the field, getText's
// trimming and truncation, and the error-pointer rule (a record only on failure).
#include <gtest/gtest.h>

#include <memory>

#include "client/programcall/PcRecord.h"
#include "tests/client/programcall/HostTest.h"
#include "tests/client/programcall/TestFormats.h"

namespace pctest {
namespace {

// Each test gets a fresh record with seven fields, none of them set. The tests use field 0 (text,
// at most 10 characters, kind 7), field 2 (a 4-byte binary, kind 6), field 3 (8 bytes, kind 1) and
// field 5 (a nested record).
class RecordFields : public ::testing::Test {
 protected:
  std::unique_ptr<PcParameterRecord> record_{PcCreateRecord(ChangeParameters())};
};

TEST_F(RecordFields, GetTextTrimsTrailingBlanksAndGivesBinaryAsDecimal) {
  PcErrorRecordOwner error;
  ASSERT_EQ(record_->setText(0, _T("AB  "), error.slot()), 0);
  const LONG value = -42;
  ASSERT_EQ(record_->setData(2, &value, 4, PC_KIND_BINARY, error.slot()), 0);
  EXPECT_EQ(FieldText(*record_, 0), "AB");
  EXPECT_EQ(FieldText(*record_, 2), "-42");
  EXPECT_FALSE(error.failed());
}

TEST_F(RecordFields, GetTextTruncatesToTheBufferAndNeverWritesPastIt) {
  PcErrorRecordOwner error;
  ASSERT_EQ(record_->setText(0, _T("ABCDEFGHIJ"), error.slot()), 0);
  WCHAR buffer[8];
  std::fill(std::begin(buffer), std::end(buffer), u'#');
  // Sizes are in bytes. Room for four characters gives "ABC" and the terminator, and index 4 keeps
  // its mark. Truncation still returns 0, so a caller cannot detect it from the result.
  EXPECT_EQ(record_->getText(0, buffer, 4 * sizeof(WCHAR)), 0);
  EXPECT_EQ(std::u16string(buffer), u"ABC");
  EXPECT_EQ(buffer[4], u'#');
  std::fill(std::begin(buffer), std::end(buffer), u'#');
  // Three bytes hold one whole WCHAR; the odd byte is not used.
  EXPECT_EQ(record_->getText(0, buffer, 3), 0);  // room for the terminator only
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(buffer[1], u'#');
  buffer[0] = u'#';
  EXPECT_NE(record_->getText(0, buffer, 1), 0);  // not even the terminator fits
  EXPECT_EQ(buffer[0], u'#');
}

// Reading a field that was never set and reading one that does not exist both give a nonzero
// result. These getters take no error pointer, so the caller cannot tell the two apart.
TEST_F(RecordFields, ReportsNoDataForFieldsNeverSetOrMissing) {
  WCHAR buffer[8] = {};
  LONG value = 0;
  EXPECT_NE(record_->getText(0, buffer, sizeof(buffer)), 0);
  EXPECT_NE(record_->getBinary(2, &value), 0);
  EXPECT_NE(record_->getText(99, buffer, sizeof(buffer)), 0);
  EXPECT_NE(record_->getBinary(99, &value), 0);
}

// One invalid store: set attempts it on a fresh record and returns the setter's result, and reason
// is a part of the error text it must produce.
struct Refusal {
  const char* name;
  std::function<int(PcParameterRecord&, PcErrorRecord**)> set;
  const char* reason;
};

const Refusal kRefusals[] = {
    {"field past the format",
     [](PcParameterRecord& r, PcErrorRecord** e) { return r.setText(7, _T("X"), e); },
     "field 7 does not exist: the format has 7 fields"},
    {"text longer than the field",
     [](PcParameterRecord& r, PcErrorRecord** e) { return r.setText(0, _T("ABCDEFGHIJK"), e); },
     "field 0 holds at most 10 characters"},
    {"text into a bytes field",
     [](PcParameterRecord& r, PcErrorRecord** e) { return r.setText(3, _T("X"), e); },
     "field 3 is of kind 1 and takes no text"},
    {"kind that is not the field's",
     [](PcParameterRecord& r, PcErrorRecord** e) {
       // Value and size would suit a binary field, so the kind alone is wrong.
       const LONG v = 1;
       return r.setData(0, &v, 4, PC_KIND_BINARY, e);
     },
     "field 0 is of kind 7, not 6"},
    {"binary of another size",
     [](PcParameterRecord& r, PcErrorRecord** e) {
       const std::int64_t v = 1;
       return r.setData(2, &v, 8, PC_KIND_BINARY, e);
     },
     "field 2 takes a 4-byte binary value, not 8 bytes"},
    {"bytes longer than the field",
     [](PcParameterRecord& r, PcErrorRecord** e) {
       // One byte more than field 3 holds.
       const BYTE v[9] = {};
       return r.setData(3, v, 9, PC_KIND_BYTES, e);
     },
     "field 3 holds 8 bytes, not 9"},
    {"no data",
     [](PcParameterRecord& r, PcErrorRecord** e) { return r.setData(2, nullptr, 4, PC_KIND_BINARY, e); },
     "field 2: no data given"},
    {"record into a plain field",
     [](PcParameterRecord& r, PcErrorRecord** e) { return r.setRecord(2, &r, e); },
     "field 2 is of kind 6 and takes no record"},
    {"record of another format",
     [](PcParameterRecord& r, PcErrorRecord** e) {
       std::unique_ptr<PcParameterRecord> other(PcCreateRecord(ListInformation()));
       return r.setRecord(5, other.get(), e);
     },
     "field 5 takes records of another format"},
    {"array where a record belongs",
     [](PcParameterRecord& r, PcErrorRecord** e) {
       // ExtensionList is the format field 5 accepts, as the nested record test below shows, so
       // this is refused for being an array and not for its format.
       std::unique_ptr<PcRecordArray> array(PcCreateRecordArray(ExtensionList(), 1));
       return r.setRecord(5, array.get(), e);
     },
     "field 5 takes a record, not a record array"},
};

// RecordFields already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class RefusedSetting : public RecordFields, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedSetting, StoresAKindThreeRecordNamingTheField) {
  PcErrorRecordOwner error;
  EXPECT_EQ(GetParam().set(*record_, error.slot()), -1);
  // Fatal, because the kind is read through this pointer next.
  ASSERT_TRUE(PcIsValidErrorRecord(error.get()));
  EXPECT_EQ(error.get()->kind(), 3);
  EXPECT_NE(ErrorText(error).find(GetParam().reason), std::string::npos) << ErrorText(error);
}

INSTANTIATE_TEST_SUITE_P(Fields, RefusedSetting, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& info) {
                           // GoogleTest accepts letters, digits and underscores in these names and
                           // needs them to be unique. "no data" becomes "no_data".
                           std::string name = info.param.name;
                           // The cast matters because isalnum is undefined for negative char
                           // values.
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST_F(RecordFields, AddsALaterFailureToTheRecordAlreadyHeld) {
  PcErrorRecordOwner error;
  record_->setText(0, _T("ABCDEFGHIJK"), error.slot());
  // Kept to show by address that the second failure extends this record instead of replacing it.
  PcErrorRecord* first = error.get();
  const LONG value = 5;
  EXPECT_EQ(record_->setData(2, &value, 4, PC_KIND_BINARY, error.slot()), 0);
  EXPECT_EQ(error.get(), first);  // a success leaves the pointer as it is
  record_->setText(3, _T("X"), error.slot());
  EXPECT_EQ(error.get(), first);
  EXPECT_NE(ErrorText(error).find("field 0 holds"), std::string::npos);
  EXPECT_NE(ErrorText(error).find("field 3 is of kind 1"), std::string::npos);
}

TEST_F(RecordFields, TakesNestedRecordsThroughTheAddressOfAPointerVariable) {
  std::unique_ptr<PcParameterRecord> list(PcCreateRecord(ExtensionList()));
  // setData receives the address of this variable, not the record itself. The size is given as 4
  // whatever the width of a pointer.
  PcParameterRecord* variable = list.get();
  PcErrorRecordOwner error;
  ASSERT_EQ(record_->setData(5, &variable, 4, PC_KIND_RECORD, error.slot()), 0) << ErrorText(error);
  PcParameterRecord* bound = nullptr;
  // For a record field getBinary writes back a whole pointer, so the target must be a pointer
  // variable and not a LONG.
  ASSERT_EQ(record_->getBinary(5, &bound), 0);
  EXPECT_EQ(bound, list.get());
}

TEST(RecordArrays, SelectsOnlyElementsThatExist) {
  std::unique_ptr<PcRecordArray> array(PcCreateRecordArray(ExtensionSent(), 2));
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(PcSelectElement(array.get(), 1), array.get());
  EXPECT_EQ(PcSelectElement(array.get(), 2), nullptr);
  // The refused selection of element 2 left element 1 selected.
  EXPECT_EQ(array->selected(), 1u);
  // The arguments are a first index and a count: 0 and 5 make room for elements 0 to 4, so index 4
  // is valid below.
  EXPECT_EQ(PcSizeRecordArray(array.get(), 0, 5), 0);
  EXPECT_EQ(PcSelectElement(array.get(), 4), array.get());
  // Index 65535 plus one more element would make 65536.
  EXPECT_NE(PcSizeRecordArray(array.get(), 0xFFFF, 1), 0);  // more than 65535 elements
  EXPECT_EQ(PcSelectElement(nullptr, 0), nullptr);
}

TEST(RecordArrays, KeepEachElementsValuesApart) {
  std::unique_ptr<PcRecordArray> array(PcCreateRecordArray(ExtensionSent(), 3));
  PcErrorRecordOwner error;
  for (LONG i = 0; i < 3; ++i) {
    const LONG length = 10 * i;
    // Selecting returns the array itself, and setData then writes to the element just selected.
    PcSelectElement(array.get(), static_cast<WORD>(i))->setData(0, &length, 4, PC_KIND_BINARY, error.slot());
  }
  // Reading starts after all the writes. If the elements shared storage, each would now give 20
  // instead of 0, 10 and 20.
  for (LONG i = 0; i < 3; ++i) {
    LONG length = -1;
    EXPECT_EQ(PcSelectElement(array.get(), static_cast<WORD>(i))->getBinary(0, &length), 0);
    EXPECT_EQ(length, 10 * i);
  }
}

TEST(RecordArrays, SizeTheirBufferByMaximumEntryLength) {
  std::unique_ptr<PcRecordArray> entries(PcCreateRecordArray(ListEntry(), 3));
  // The size follows from the count and the 200-byte maximum alone: 600 bytes, though no field has
  // been set.
  EXPECT_EQ(PcArrayBufferSize(entries.get()), 3u * 200);
  EXPECT_EQ(PcArrayBufferSize(nullptr), 0u);
}

TEST(RecordCreation, NeedsARegisteredFormat) {
  // A default-constructed format was never registered, and both creators answer it with null.
  const PcFormatObject empty;
  EXPECT_EQ(PcCreateRecord(empty), nullptr);
  EXPECT_EQ(PcCreateRecordArray(empty, 3), nullptr);
}

}  // namespace
}  // namespace pctest
