// The generated code page tables against ICU: for every single-byte CCSID the component knows,
// every byte and every code point (the BMP unit by unit, the planes above as surrogate pairs)
// must convert through the table exactly as through the component's ICU converter, with the same
// unmappable cases, the same dropped characters and the same substitutes.
#include <gtest/gtest.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "IcuComparison.h"
#include "client/programcall/HostCodepage.h"
#include "client/programcall/codepages/CodepageTable.h"

namespace {

using programcall::HostCodepage;
using programcall::codepages::CharacterForm;
using programcall::codepages::CodepageTable;
using programcall::codepages::EncodedCharacter;
using programcall::codepages::FindCodepageTable;
using Bytes = std::vector<std::uint8_t>;
using hosttext::Disagreements;

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};

// The component's ICU converter of a CCSID, opened twice: one that stops at unmappable input
// (to tell which input is unmappable), one with ICU's default substitution (to see what an
// unmappable byte decodes to).
class IcuPage {
 public:
  explicit IcuPage(std::uint32_t ccsid)
      : stopping_(Open(ccsid)), substituting_(Open(ccsid)) {
    if (!stopping_ || !substituting_) throw std::runtime_error("no ICU converter");
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(stopping_.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &status);
    ucnv_setFromUCallBack(stopping_.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                          &status);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  }

  // False as well for a CCSID whose converter ICU cannot open (Open reports that).
  static bool IsSingleByte(std::uint32_t ccsid) {
    const Converter converter = Open(ccsid);
    return converter && ucnv_getMaxCharSize(converter.get()) == 1;
  }

  // The character of one byte, or nothing when the converter stops at it.
  std::optional<std::u16string> Decode(std::uint8_t byte) const {
    return DecodeWith(stopping_.get(), Bytes{byte});
  }

  std::u16string DecodeSubstituting(const Bytes& bytes) const {
    return DecodeWith(substituting_.get(), bytes).value_or(u"<decoding failed>");
  }

  // What the converter writes for UTF-16 units, in the terms of the table.
  EncodedCharacter Encode(std::u16string_view units) const {
    char bytes[8];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_fromUChars(stopping_.get(), bytes, sizeof bytes,
                        reinterpret_cast<const UChar*>(units.data()),
                        static_cast<int32_t>(units.size()), &status);
    if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) {
      return {CharacterForm::kUnmappable, 0};
    }
    if (length == 0) return {CharacterForm::kIgnored, 0};
    if (length == 1) return {CharacterForm::kByte, static_cast<std::uint8_t>(bytes[0])};
    ADD_FAILURE() << "a single-byte page wrote " << length << " bytes for one character";
    return {CharacterForm::kUnmappable, 0};
  }

 private:
  using Converter = std::unique_ptr<UConverter, ConverterCloser>;

  static Converter Open(std::uint32_t ccsid) {
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(HostCodepage::ConverterName(ccsid), &status));
    if (U_FAILURE(status) || !converter) {
      ADD_FAILURE() << "ICU cannot open the converter of CCSID " << ccsid;
    }
    return converter;
  }

  static std::optional<std::u16string> DecodeWith(UConverter* converter, const Bytes& bytes) {
    std::u16string text(bytes.size() * 2 + 2, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = ucnv_toUChars(
        converter, reinterpret_cast<UChar*>(text.data()), static_cast<int32_t>(text.size()),
        reinterpret_cast<const char*>(bytes.data()), static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status)) return std::nullopt;
    text.resize(static_cast<std::size_t>(length));
    return text;
  }

  Converter stopping_;
  Converter substituting_;
};

std::string Describe(const EncodedCharacter& encoded) {
  switch (encoded.form) {
    case CharacterForm::kByte: return "byte " + std::to_string(encoded.byte);
    case CharacterForm::kIgnored: return "nothing";
    case CharacterForm::kUnmappable: return "unmappable";
    case CharacterForm::kPair: return "a pair";
  }
  return "?";
}

bool Same(const EncodedCharacter& left, const EncodedCharacter& right) {
  return left.form == right.form && (left.form != CharacterForm::kByte || left.byte == right.byte);
}

std::string Hex(char32_t value) {
  std::ostringstream text;
  text << "U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(value);
  return text.str();
}

std::u16string Utf16(char32_t codePoint) {
  if (codePoint < 0x10000) return std::u16string(1, static_cast<char16_t>(codePoint));
  const char32_t offset = codePoint - 0x10000;
  return {static_cast<char16_t>(0xD800 + (offset >> 10)),
          static_cast<char16_t>(0xDC00 + (offset & 0x3FF))};
}

std::vector<std::uint32_t> SingleByteCcsids() {
  std::vector<std::uint32_t> ccsids;
  for (std::uint32_t ccsid : HostCodepage::KnownCcsids()) {
    if (IcuPage::IsSingleByte(ccsid)) ccsids.push_back(ccsid);
  }
  return ccsids;
}

TEST(CodepageTables, ExistForEverySingleByteCcsidTheComponentKnowsAndNoOther) {
  const std::vector<std::uint32_t> singleByte = SingleByteCcsids();
  ASSERT_GT(singleByte.size(), 30u);
  for (std::uint32_t ccsid : HostCodepage::KnownCcsids()) {
    const bool expected = std::find(singleByte.begin(), singleByte.end(), ccsid) != singleByte.end();
    const CodepageTable* table = FindCodepageTable(ccsid);
    EXPECT_EQ(table != nullptr, expected) << "CCSID " << ccsid;
    if (table != nullptr) {
      EXPECT_EQ(table->ccsid, ccsid);
    }
  }
  for (const CodepageTable& table : programcall::codepages::AllCodepageTables()) {
    EXPECT_TRUE(HostCodepage::IsKnown(table.ccsid)) << "a table for unknown CCSID " << table.ccsid;
  }
  EXPECT_EQ(FindCodepageTable(0), nullptr);
  EXPECT_EQ(FindCodepageTable(1208), nullptr);  // UTF-8 needs no table
}

class CodepageTableAgainstIcu : public ::testing::TestWithParam<std::uint32_t> {
 protected:
  void SetUp() override {
    table_ = FindCodepageTable(GetParam());
    ASSERT_NE(table_, nullptr) << "no table for CCSID " << GetParam();
  }

  const CodepageTable* table_ = nullptr;
  IcuPage icu_{GetParam()};
};

TEST_P(CodepageTableAgainstIcu, DecodesEveryByteAsIcuDoes) {
  Disagreements disagreements;
  for (unsigned value = 0; value < 256; ++value) {
    const auto byte = static_cast<std::uint8_t>(value);
    const std::optional<std::u16string> expected = icu_.Decode(byte);
    const std::string where = "byte " + std::to_string(value);
    const std::u16string character =
        expected.value_or(icu_.DecodeSubstituting(Bytes{byte}));
    if (character != std::u16string(1, table_->ToUnicode(byte))) {
      disagreements.Add(where + " decodes to " + Hex(character.empty() ? 0 : character[0]) +
                        ", the table says " + Hex(table_->ToUnicode(byte)));
    }
  }
  EXPECT_TRUE(disagreements.None());
}

TEST_P(CodepageTableAgainstIcu, DecodesTextAsTheComponentDoes) {
  Bytes everyByte;
  for (unsigned value = 0; value < 256; ++value) everyByte.push_back(static_cast<std::uint8_t>(value));
  std::u16string fromTable = u"kept:";
  table_->Decode(everyByte, fromTable);
  win32::WideString fromComponent = u"kept:";
  HostCodepage::ForCcsid(GetParam())->Decode(everyByte, fromComponent);
  EXPECT_EQ(fromTable, fromComponent);
}

TEST_P(CodepageTableAgainstIcu, EncodesEveryBmpUnitAsIcuDoes) {
  Disagreements disagreements;
  for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
    const EncodedCharacter expected = icu_.Encode(Utf16(unit));
    const EncodedCharacter actual = table_->FromUnicode(unit);
    if (!Same(expected, actual)) {
      disagreements.Add(Hex(unit) + ": ICU writes " + Describe(expected) + ", the table " +
                        Describe(actual));
    }
  }
  EXPECT_TRUE(disagreements.None());
}

TEST_P(CodepageTableAgainstIcu, EncodesEverySurrogatePairAsIcuDoes) {
  Disagreements disagreements;
  for (char32_t codePoint = 0x10000; codePoint <= 0x10FFFF; ++codePoint) {
    const EncodedCharacter expected = icu_.Encode(Utf16(codePoint));
    const EncodedCharacter actual = table_->FromUnicode(codePoint);
    if (!Same(expected, actual)) {
      disagreements.Add(Hex(codePoint) + ": ICU writes " + Describe(expected) + ", the table " +
                        Describe(actual));
    }
  }
  EXPECT_TRUE(disagreements.None());
}

// Text with pairs, lone halves and dropped characters, encoded by the table and by the
// component's own converter: the same bytes, or the same refusal leaving the output as it was.
TEST_P(CodepageTableAgainstIcu, EncodesTextAsTheComponentDoes) {
  const std::u16string texts[] = {
      u"SHARE1",
      u"A\U0001F600B",        // a pair no single-byte page stores
      u"A\U000E0041B",        // a tag character, dropped
      u"A\u034FB",            // a combining grapheme joiner, dropped
      u"A\xD83D",             // a high surrogate at the end
      u"\xD83D" u"A",         // a high surrogate before a letter
      u"A\xDE00",             // a low surrogate alone
      u"\xDE00\xD83D",        // the halves in the wrong order
      u"\x00E9\x20AC\x00A4",  // letters and signs some pages lack
  };
  for (const std::u16string& text : texts) {
    Bytes fromTable{0x99};
    Bytes fromComponent{0x99};
    const bool tableEncoded = table_->Encode(text, fromTable);
    const bool componentEncoded = HostCodepage::ForCcsid(GetParam())->Encode(text, fromComponent);
    EXPECT_EQ(tableEncoded, componentEncoded) << "text of " << text.size() << " units";
    EXPECT_EQ(fromTable, fromComponent) << "text of " << text.size() << " units";
  }
}

INSTANTIATE_TEST_SUITE_P(EverySingleByteCcsid, CodepageTableAgainstIcu,
                         ::testing::ValuesIn(SingleByteCcsids()),
                         [](const ::testing::TestParamInfo<std::uint32_t>& info) {
                           return "Ccsid" + std::to_string(info.param);
                         });

}  // namespace
