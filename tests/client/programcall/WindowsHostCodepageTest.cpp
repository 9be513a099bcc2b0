// The Windows build's host code pages against the ICU ones, for every CCSID the component
// knows: the same request CCSIDs and blanks, and for every single byte, every two bytes, every
// pair after shift-out, every code point and a range of texts (mixed, empty, ill-formed,
// unmappable) the same characters, bytes and refusals. Any disagreement is a failure.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "IcuComparison.h"
#include "WindowsHostCodepage.h"
#include "client/programcall/HostCodepage.h"

namespace {

using hosttext::Bytes;
using hosttext::IcuComparison;
using hosttext::kShiftIn;
using hosttext::kShiftOut;
using programcall::HostCodepage;

// The known CCSIDs are one list both builds compile; which of them encode requests depends on
// each build's conversion.
TEST(WindowsHostCodepage, OpensTheKnownCcsidsAndEncodesRequestsInTheCcsidsIcuDoes) {
  EXPECT_EQ(windowscodepage::RequestCcsids(), HostCodepage::RequestCcsids());
  for (std::uint32_t ccsid : HostCodepage::KnownCcsids()) {
    EXPECT_TRUE(windowscodepage::Opens(ccsid)) << "CCSID " << ccsid;
  }
  EXPECT_FALSE(windowscodepage::Opens(0));
  EXPECT_FALSE(windowscodepage::Opens(65535));
}

class WindowsCodepageAgainstIcu : public ::testing::TestWithParam<std::uint32_t> {
 protected:
  static hosttext::ConversionUnderTest WindowsConversion(std::uint32_t ccsid) {
    return {[ccsid](win32::WideStringView text, Bytes& out) {
              return windowscodepage::Encode(ccsid, text, out);
            },
            [ccsid](std::span<const std::uint8_t> bytes, win32::WideString& out) {
              windowscodepage::Decode(ccsid, bytes, out);
            }};
  }

  IcuComparison icu_{GetParam(), WindowsConversion(GetParam())};
};

TEST_P(WindowsCodepageAgainstIcu, WritesTheBlankIcuDoes) {
  EXPECT_EQ(windowscodepage::Blank(GetParam()), HostCodepage::ForCcsid(GetParam())->blank());
}

TEST_P(WindowsCodepageAgainstIcu, DecodesEveryByteAndEveryTwoBytesAsIcu) {
  icu_.Decode({});
  Bytes everyByte;
  for (unsigned value = 0; value < 256; ++value) everyByte.push_back(static_cast<std::uint8_t>(value));
  icu_.Decode(everyByte);
  for (unsigned first = 0; first < 256; ++first) {
    icu_.Decode({static_cast<std::uint8_t>(first)});
    for (unsigned second = 0; second < 256; ++second) {
      const auto lead = static_cast<std::uint8_t>(first);
      const auto trail = static_cast<std::uint8_t>(second);
      icu_.Decode({lead, trail});
      icu_.Decode({kShiftOut, lead, trail, kShiftIn});
    }
  }
  EXPECT_TRUE(icu_.None());
}

TEST_P(WindowsCodepageAgainstIcu, EncodesEveryBmpUnitAsIcu) {
  icu_.EncodeEachCodePoint(0, 0xFFFF);
  EXPECT_TRUE(icu_.None());
}

TEST_P(WindowsCodepageAgainstIcu, EncodesEveryCodePointAboveTheBmpAsIcu) {
  icu_.EncodeEachCodePoint(0x10000, 0x10FFFF);
  EXPECT_TRUE(icu_.None());
}

TEST_P(WindowsCodepageAgainstIcu, EncodesTextsAsIcu) {
  const win32::WideString texts[] = {
      _T(""),
      _T("SHARE1"),
      _T("SHARE1 /home/share"),
      _T("Caf\u00E9 \u00C4\u00D6\u00DC \u00DF \u20AC \u00A4"),
      _T("\u00E9\u20AC\u00A4"),     // letters and signs some pages lack
      _T("A\U0001F600B"),            // a pair no single-byte page stores
      _T("\u65E5\u672C\u8A9E A \u3000 \uFF21"),
      _T("\u304B\u309A\u00E6\u0300"),
      _T("A\U0001F600B\U00020B9F"),
      _T("A\u034F\U000E0041B"),       // dropped by the pages that lack them
      _T("A\u034FB"),                // a combining grapheme joiner alone
      _T("A\U000E0041B"),            // a tag character alone
      _T("\uFEFF\uFFFE\uFFFF"),
      win32::WideString(1, 0) + _T("A"),
      _T("A\xD83D"),                   // a high surrogate at the end
      _T("\xD83D" "A"),                // before a letter
      _T("A\xDE00"),                   // a low surrogate alone
      _T("\xDE00\xD83D"),              // the halves in the wrong order
      _T("\xD83D\xD83D\xDE00"),
      _T("\x0E\x0F"),
      win32::WideString(300, u'\u3000') + _T("x"),
  };
  for (const win32::WideString& text : texts) icu_.Encode(text);
  EXPECT_TRUE(icu_.None());
}

TEST_P(WindowsCodepageAgainstIcu, DecodesIllFormedTextsAsIcu) {
  const Bytes texts[] = {
      {0xED, 0xA0, 0x80},              // a surrogate in UTF-8
      {0xF4, 0x90, 0x80, 0x80},        // above U+10FFFF
      {0xC0, 0x80}, {0xE0, 0x80, 0x80}, {0xF0, 0x80, 0x80, 0x80},  // overlong forms
      {0xE2, 0x82}, {0xF0, 0x9F, 0x98}, {0xF0, 0x9F, 0x98, 0x41},  // cut off
      {0xF8, 0x88, 0x80, 0x80, 0x80}, {0xFF, 0xFE, 0x41},
      {0xEF, 0xBB, 0xBF, 0x41},        // a UTF-8 byte order mark
      {0xD8, 0x3D}, {0xD8, 0x3D, 0xDE}, {0xD8, 0x3D, 0x00}, {0x3D, 0xD8, 0x00},  // UTF-16 cut off
      {0xD8, 0x3D, 0xD8, 0x3D, 0xDE, 0x00}, {0xDE, 0x00, 0xD8, 0x3D},
      {0xDE, 0x00, 0x41}, {0x00, 0x41, 0x00},
      {0xFE, 0xFF, 0x00, 0x41}, {0xFF, 0xFE, 0x41, 0x00},  // UTF-16 byte order marks
      {0xC1, kShiftOut, 0x44, 0x86, kShiftIn, 0xC2}, {kShiftOut, kShiftOut, 0x40},
  };
  for (const Bytes& bytes : texts) icu_.Decode(bytes);
  EXPECT_TRUE(icu_.None());
}

// Random host bytes, weighted toward the bytes that make sequences: shift bytes, the lead and
// trail bytes that make the mixed pages' modes interact, surrogate halves, UTF-8 lead and
// continuation bytes.
TEST_P(WindowsCodepageAgainstIcu, DecodesRandomHostTextAsIcu) {
  const std::uint8_t interesting[] = {kShiftOut, kShiftIn, 0x00, 0x3D, 0x40, 0x41, 0x44, 0x45,
                                      0x80, 0x81, 0xB5, 0xBF, 0xC1, 0xC2, 0xD8, 0xDB,
                                      0xDC, 0xDE, 0xE0, 0xEC, 0xED, 0xF0, 0xF4, 0xFE, 0xFF};
  std::mt19937 random(GetParam());
  std::uniform_int_distribution<int> length(0, 16);
  std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(interesting)) * 2 - 1);
  std::uniform_int_distribution<int> anyByte(0, 255);
  for (int sample = 0; sample < 20000; ++sample) {
    Bytes bytes(static_cast<std::size_t>(length(random)));
    for (std::uint8_t& byte : bytes) {
      const int choice = pick(random);
      byte = choice < static_cast<int>(std::size(interesting))
                 ? interesting[choice]
                 : static_cast<std::uint8_t>(anyByte(random));
    }
    icu_.Decode(bytes);
  }
  EXPECT_TRUE(icu_.None());
}

INSTANTIATE_TEST_SUITE_P(EveryKnownCcsid, WindowsCodepageAgainstIcu,
                         ::testing::ValuesIn(HostCodepage::KnownCcsids()), hosttext::CcsidTestName);

}  // namespace
