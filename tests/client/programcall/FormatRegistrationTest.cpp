// Registration compiles a table once: well-formed tables (with their sub-formats) register,
// malformed ones are refused and leave the format object empty. A static format keeps the
// reason of a refusal and hands it to every record asked of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/programcall/FormatTable.h"
#include "client/programcall/PcFormat.h"
#include "client/programcall/PcRecord.h"
#include "client/programcall/StaticFormat.h"
#include "tests/client/programcall/TestFormats.h"

namespace {

using namespace programcall::table;

// A valid field that fills the remaining places of the malformed tables, so that the refusal comes
// from the field under test.
constexpr PcFieldEntry kBinary = Binary();

// One table that registration must refuse. The name becomes part of the test's name and of its
// failure message.
struct MalformedCase {
  const char* name;
  PcFieldEntry fields[3];
  std::uint32_t fieldCount;
};

// Declared ahead of its definition because the field list and the descriptor point at each other;
// the list needs only the address.
extern const PcFormatDescriptor kSelfReferring;
constexpr PcFieldEntry kSelfReferringFields[] = {Record(&kSelfReferring)};
constexpr PcFormatDescriptor kSelfReferring = Format(kSelfReferringFields);

// Values that registration must refuse, one as a field kind and one as a direction.
constexpr std::uint32_t kUnknownKind = 5;
constexpr std::uint32_t kUnknownDirection = 7;

// Fields count from 0, so with three fields the highest link in range is 2 and VaryingText(3)
// points one past the end. The next-entry cases differ: one stands in field 1 instead of the last
// field, the other is last but has the binary kind. The final case reaches itself through its own
// sub-format, a nesting that would have no end.
const MalformedCase kMalformed[] = {
    {"unknown kind", {Field(kUnknownKind, 4, kNoLink, PC_DIR_UNSPECIFIED), kBinary, kBinary}, 3},
    {"unknown direction",
     {Field(PC_KIND_BINARY, 4, kNoLink, kUnknownDirection), kBinary, kBinary},
     3},
    {"link past the last field", {kBinary, VaryingText(3), kBinary}, 3},
    {"link to itself", {kBinary, Displacement(1), kBinary}, 3},
    {"varying text without link", {kBinary, VaryingText(kNoLink), kBinary}, 3},
    {"pointer without link", {Pointer(kNoLink), kBinary, kBinary}, 3},
    {"link to a text field", {Text(4), VaryingText(0), kBinary}, 3},
    {"text of length 0", {Text(0), kBinary, kBinary}, 3},
    {"bytes of length 0", {Bytes(0), kBinary, kBinary}, 3},
    {"next entry before the last field", {kBinary, NextEntry(0), kBinary}, 3},
    {"next entry on a binary field",
     {kBinary, kBinary, Field(PC_KIND_BINARY, 4, 0, PC_DIR_UNSPECIFIED, kUngated, nullptr,
                              PC_OPTION_NEXT_ENTRY)},
     3},
    {"sub-format that holds itself", {Record(&kSelfReferring), kBinary, kBinary}, 3},
};

class MalformedTable : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedTable, IsRefusedAndLeavesTheObjectEmpty) {
  const MalformedCase& malformed = GetParam();
  const PcFormatDescriptor table{malformed.fieldCount, malformed.fields, 0};
  PcFormatObject format;
  EXPECT_NE(PcRegisterFormat(&format, &table), 0) << malformed.name;
  EXPECT_EQ(format.registered, nullptr);
  // Asking an empty format object for a record gives null, so callers have to check the pointer.
  EXPECT_EQ(PcCreateRecord(format), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Tables, MalformedTable, ::testing::ValuesIn(kMalformed),
                         [](const ::testing::TestParamInfo<MalformedCase>& info) {
                           // gtest allows only letters, digits and underscores in these names, so
                           // "link to itself" becomes link_to_itself.
                           std::string name = info.param.name;
                           // The cast is needed because isalnum has undefined behaviour for
                           // negative char values.
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(FormatRegistration, RefusesMissingTablesAndEntries) {
  PcFormatObject format;
  EXPECT_NE(PcRegisterFormat(&format, nullptr), 0);
  // Claims two fields but has no list, so the null pointer has to be noticed before the count is
  // used to read entries.
  const PcFormatDescriptor noEntries{2, nullptr, 0};
  EXPECT_NE(PcRegisterFormat(&format, &noEntries), 0);
  EXPECT_EQ(format.registered, nullptr);
  EXPECT_NE(PcRegisterFormat(nullptr, &noEntries), 0);
}

TEST(FormatRegistration, RegistersAWellFormedListEntryWithItsSubFormat) {
  PcFormatObject format;
  ASSERT_EQ(PcRegisterFormat(&format, &pctest::ListEntryTable()), 0);
  ASSERT_NE(format.registered, nullptr);
  // Releasing sets registered back to null, so the second release below finds an empty object.
  PcReleaseFormat(&format);
  EXPECT_EQ(format.registered, nullptr);
  PcReleaseFormat(&format);  // an empty object is ignored
}

TEST(FormatRegistration, RecordsOutliveAnEarlyRelease) {
  PcFormatObject format;
  ASSERT_EQ(PcRegisterFormat(&format, &pctest::ListEntryTable()), 0);
  // Created while the format is registered but used after its release. setData still needs the
  // kind and length of field 0, so the compiled format has to last as long as the record.
  std::unique_ptr<PcParameterRecord> record(PcCreateRecord(format));
  PcReleaseFormat(&format);
  ASSERT_NE(record, nullptr);
  PcErrorRecordOwner error;
  LONG value = 7;
  EXPECT_EQ(record->setData(0, &value, sizeof(value), PC_KIND_BINARY, error.slot()), 0);
  EXPECT_FALSE(error.failed());
}

TEST(StaticFormat, AWellFormedTableGivesRecordsAndArraysWithoutAnError) {
  const programcall::StaticFormat format(u"LIST ENTRY", pctest::ListEntryTable());
  ASSERT_TRUE(format.registered()) << format.registration().reason();
  EXPECT_NE(format.object().registered, nullptr);

  // Both creations share this slot, so a failure of either one shows in the single check below.
  PcErrorRecordOwner error;
  std::unique_ptr<PcParameterRecord> record(format.CreateRecord(error.slot()));
  std::unique_ptr<PcRecordArray> array(format.CreateRecordArray(3, error.slot()));
  EXPECT_FALSE(error.failed());
  ASSERT_NE(record, nullptr);
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(array->elementCount(), 3u);
}

// The record a refused format gives names the format and the registration's reason, whether
// the caller's pointer was empty or already held an earlier error.
TEST(StaticFormat, ARefusedTableFailsEveryRecordWithItsReason) {
  // Static because the constexpr table holds the address of the field list, and only an object
  // with static storage has a constant address.
  static constexpr PcFieldEntry kFields[] = {Binary(), VaryingText(3), Binary()};
  static constexpr PcFormatDescriptor kTable = Format(kFields);
  const programcall::StaticFormat format(u"ZLSL9999", kTable);
  ASSERT_FALSE(format.registered());
  // The message counts the field from 0 but the link from 1: VaryingText(3) in field 1 is reported
  // as link 4.
  EXPECT_EQ(format.registration().reason(), "field 1: link 4 out of range");
  EXPECT_EQ(format.object().registered, nullptr);
  // The registration's reason is set into a sentence with the format's name; the closing full stop
  // is not part of reason().
  const std::u16string reason =
      u"The format ZLSL9999 was refused when it was registered: field 1: link 4 out of range.";

  PcErrorRecordOwner recordError;
  EXPECT_EQ(format.CreateRecord(recordError.slot()), nullptr);
  ASSERT_NE(recordError.record(), nullptr);
  EXPECT_EQ(recordError.record()->kind(), PcErrorRecord::kOtherError);
  EXPECT_EQ(recordError.record()->text(), reason);

  // The array gets an owner of its own, so its check cannot pass on the error left by the record.
  PcErrorRecordOwner arrayError;
  EXPECT_EQ(format.CreateRecordArray(2, arrayError.slot()), nullptr);
  ASSERT_NE(arrayError.record(), nullptr);
  EXPECT_EQ(arrayError.record()->text(), reason);

  // The slot already holds a record here. The refusal has to add its text to that record, because
  // putting a new one in its place would lose the earlier cause.
  PcErrorRecordOwner error(PcErrorRecord::WithText(u"an earlier step failed"));
  // Only observes the record; error keeps the ownership.
  const PcErrorRecord* earlier = error.record();
  ASSERT_NE(earlier, nullptr);
  EXPECT_EQ(format.CreateRecord(error.slot()), nullptr);
  EXPECT_EQ(error.get(), earlier) << "the reason joins the record already there";
  EXPECT_NE(earlier->text().find(reason), std::u16string::npos);
  EXPECT_NE(earlier->text().find(u"an earlier step failed"), std::u16string::npos);
}

}  // namespace
