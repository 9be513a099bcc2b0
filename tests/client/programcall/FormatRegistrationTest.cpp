// Registration compiles a table once: well-formed tables (with their sub-formats) register,
// malformed ones are refused and leave the format object empty.
#include <gtest/gtest.h>

#include <string>

#include "client/programcall/PcFormat.h"
#include "client/programcall/PcRecord.h"
#include "tests/client/programcall/TestFormats.h"

namespace {

constexpr PcFieldEntry Entry(std::uint32_t kind, std::uint16_t length, std::uint16_t link1Based,
                             const PcFormatDescriptor* sub = nullptr, std::uint32_t options = 0,
                             std::uint32_t direction = PC_DIR_UNSPECIFIED) {
  return PcFieldEntry{kind, PcLengthAndLink(length, link1Based), 0, direction, sub, 0, options, 0};
}

constexpr PcFieldEntry kBinary = Entry(PC_KIND_BINARY, 4, 0);

struct MalformedCase {
  const char* name;
  PcFieldEntry fields[3];
  std::uint32_t fieldCount;
};

extern const PcFormatDescriptor kSelfReferring;
constexpr PcFieldEntry kSelfReferringFields[] = {Entry(PC_KIND_RECORD, 0, 0, &kSelfReferring)};
constexpr PcFormatDescriptor kSelfReferring{1, kSelfReferringFields, 0};

const MalformedCase kMalformed[] = {
    {"unknown kind", {Entry(5, 4, 0), kBinary, kBinary}, 3},
    {"unknown direction", {Entry(PC_KIND_BINARY, 4, 0, nullptr, 0, 7), kBinary, kBinary}, 3},
    {"link past the last field", {kBinary, Entry(PC_KIND_VARYING_TEXT, 0, 4), kBinary}, 3},
    {"link to itself", {kBinary, Entry(PC_KIND_DISPLACEMENT, 0, 2), kBinary}, 3},
    {"varying text without link", {kBinary, Entry(PC_KIND_VARYING_TEXT, 0, 0), kBinary}, 3},
    {"pointer without link", {Entry(PC_KIND_POINTER, 0, 0), kBinary, kBinary}, 3},
    {"link to a text field", {Entry(PC_KIND_TEXT, 4, 0), Entry(PC_KIND_VARYING_TEXT, 0, 1), kBinary}, 3},
    {"text of length 0", {Entry(PC_KIND_TEXT, 0, 0), kBinary, kBinary}, 3},
    {"bytes of length 0", {Entry(PC_KIND_BYTES, 0, 0), kBinary, kBinary}, 3},
    {"next entry before the last field",
     {kBinary, Entry(PC_KIND_DISPLACEMENT, 0, 1, nullptr, PC_OPTION_NEXT_ENTRY), kBinary}, 3},
    {"next entry on a binary field",
     {kBinary, kBinary, Entry(PC_KIND_BINARY, 4, 1, nullptr, PC_OPTION_NEXT_ENTRY)}, 3},
    {"sub-format that holds itself", {Entry(PC_KIND_RECORD, 0, 0, &kSelfReferring), kBinary, kBinary}, 3},
};

class MalformedTable : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedTable, IsRefusedAndLeavesTheObjectEmpty) {
  const MalformedCase& malformed = GetParam();
  const PcFormatDescriptor table{malformed.fieldCount, malformed.fields, 0};
  PcFormatObject format;
  EXPECT_NE(PcRegisterFormat(&format, &table), 0) << malformed.name;
  EXPECT_EQ(format.registered, nullptr);
  EXPECT_EQ(PcCreateRecord(format), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Tables, MalformedTable, ::testing::ValuesIn(kMalformed),
                         [](const ::testing::TestParamInfo<MalformedCase>& info) {
                           std::string name = info.param.name;
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(FormatRegistration, RefusesMissingTablesAndEntries) {
  PcFormatObject format;
  EXPECT_NE(PcRegisterFormat(&format, nullptr), 0);
  const PcFormatDescriptor noEntries{2, nullptr, 0};
  EXPECT_NE(PcRegisterFormat(&format, &noEntries), 0);
  EXPECT_EQ(format.registered, nullptr);
  EXPECT_NE(PcRegisterFormat(nullptr, &noEntries), 0);
}

TEST(FormatRegistration, RegistersAWellFormedListEntryWithItsSubFormat) {
  PcFormatObject format;
  ASSERT_EQ(PcRegisterFormat(&format, &pctest::ListEntryTable()), 0);
  ASSERT_NE(format.registered, nullptr);
  PcReleaseFormat(&format);
  EXPECT_EQ(format.registered, nullptr);
  PcReleaseFormat(&format);  // an empty object is ignored
}

TEST(FormatRegistration, RecordsOutliveAnEarlyRelease) {
  PcFormatObject format;
  ASSERT_EQ(PcRegisterFormat(&format, &pctest::ListEntryTable()), 0);
  std::unique_ptr<PcParameterRecord> record(PcCreateRecord(format));
  PcReleaseFormat(&format);
  ASSERT_NE(record, nullptr);
  PcErrorRecord* error = nullptr;
  LONG value = 7;
  EXPECT_EQ(record->setData(0, &value, sizeof(value), PC_KIND_BINARY, &error), 0);
  EXPECT_EQ(error, nullptr);
}

}  // namespace
