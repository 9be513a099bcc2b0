// The generated tables of the mixed single/double-byte EBCDIC pages against the component's
// ICU converters: every byte in single-byte and in double-byte mode, every pair after
// shift-out and texts that shift back and forth must convert through the table exactly as
// through ICU. Every code point alone is encoded through the Windows build's code pages, which
// pass mixed text straight to these tables (WindowsHostCodepageTest.cpp).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "IcuComparison.h"
#include "client/programcall/HostCodepage.h"
#include "client/programcall/codepages/IcuPageProbe.h"
#include "client/programcall/codepages/MixedCodepageTable.h"

namespace {

using hosttext::Bytes;
using hosttext::IcuComparison;
using hosttext::kShiftIn;
using hosttext::kShiftOut;
using programcall::HostCodepage;
using programcall::codepages::FindMixedCodepageTable;
using programcall::codepages::IcuPageProbe;
using programcall::codepages::MixedCodepageTable;

// A converter ICU cannot open throws, and the program stops naming its CCSID.
bool IcuConverterIsMixedEbcdic(std::uint32_t ccsid) { return IcuPageProbe(ccsid).IsMixedEbcdic(); }

std::vector<std::uint32_t> MixedCcsids() {
  std::vector<std::uint32_t> ccsids;
  for (std::uint32_t ccsid : HostCodepage::KnownCcsids()) {
    if (IcuConverterIsMixedEbcdic(ccsid)) ccsids.push_back(ccsid);
  }
  return ccsids;
}

TEST(MixedCodepageTables, ExistForTheMixedEbcdicCcsidsAndNoOther) {
  EXPECT_EQ(MixedCcsids(), (std::vector<std::uint32_t>{930, 937, 1399, 5026, 5035}));
  for (std::uint32_t ccsid : HostCodepage::KnownCcsids()) {
    const MixedCodepageTable* table = FindMixedCodepageTable(ccsid);
    EXPECT_EQ(table != nullptr, IcuConverterIsMixedEbcdic(ccsid)) << "CCSID " << ccsid;
    if (table != nullptr) {
      EXPECT_EQ(table->ccsid, ccsid);
    }
  }
  EXPECT_EQ(FindMixedCodepageTable(37), nullptr);
  EXPECT_EQ(FindMixedCodepageTable(0), nullptr);
}

class MixedTableAgainstIcu : public ::testing::TestWithParam<std::uint32_t> {
 protected:
  void SetUp() override { ASSERT_NE(table_, nullptr) << "no table for CCSID " << GetParam(); }

  hosttext::ConversionUnderTest TableConversion() const {
    return {[this](win32::WideStringView text, Bytes& out) { return table_->Encode(text, out); },
            [this](std::span<const std::uint8_t> bytes, win32::WideString& out) {
              table_->Decode(bytes, out);
            }};
  }

  const MixedCodepageTable* table_ = FindMixedCodepageTable(GetParam());
  IcuComparison icu_{GetParam(), TableConversion()};
};

// Each byte alone in single-byte mode, and after shift-out: at the end still in double-byte
// mode, before shift-in, and before a byte that cannot follow it.
TEST_P(MixedTableAgainstIcu, DecodesEveryByteInBothModesAsIcu) {
  for (unsigned value = 0; value < 256; ++value) {
    const auto byte = static_cast<std::uint8_t>(value);
    icu_.Decode({byte});
    icu_.Decode({byte, 0xC1});
    icu_.Decode({kShiftOut, byte});
    icu_.Decode({kShiftOut, byte, kShiftIn});
    icu_.Decode({kShiftOut, byte, kShiftIn, 0xC1});
    icu_.Decode({kShiftOut, byte, 0x0E, 0x40, 0x40});
  }
  EXPECT_TRUE(icu_.None());
}

// Every pair after shift-out left open, and the text ICU reads from a pair encoded back (where
// the supplementary characters and the combined sequences come from). The closed pairs are
// decoded for every CCSID through the Windows build's code pages.
TEST_P(MixedTableAgainstIcu, DecodesEveryOpenPairAsIcuAndEncodesWhatItReads) {
  for (unsigned lead = 0; lead < 256; ++lead) {
    for (unsigned trail = 0; trail < 256; ++trail) {
      const Bytes pair{kShiftOut, static_cast<std::uint8_t>(lead),
                       static_cast<std::uint8_t>(trail), kShiftIn};
      icu_.Decode({pair.begin(), pair.end() - 1});
      icu_.Encode(icu_.IcuDecoded(pair));
    }
  }
  EXPECT_TRUE(icu_.None());
}

// Texts that shift out and in, drop characters inside a double-byte run, end in either mode,
// combine sequences or stop at a character the page lacks.
TEST_P(MixedTableAgainstIcu, EncodesMixedTextsAsIcu) {
  const win32::WideString texts[] = {
      _T(""),
      _T("SHARE1"),
      _T("\u3000"),
      _T("A\u3000B"),
      _T("\u3000\u3000A\u3000"),
      _T("A\u3000\u034F\u3000B"),     // a dropped character inside a double-byte run
      _T("A\u034F\u3000"),            // and before one
      _T("\u304B\u309A\u304B"),       // a sequence some pages write as one pair
      _T("\u304B\u309AA"),
      _T("\u304B\u304B\u309A"),
      _T("\u309A\u304B"),
      _T("\u00E6\u0300\u02E9\u02E5"),
      _T("\u65E5\u672C\U00020B9F"),   // a supplementary ideograph only some pages have
      _T("A\u3000\U0001F600"),        // a character no page stores, after a pair
      _T("\u3000\u20AC"),
      _T("\u3000\xD83D"),              // a high surrogate at the end of a double-byte run
      _T("\xDE00\u3000"),
      _T("\x0E\x0F"),                 // the shift characters themselves
  };
  for (const win32::WideString& text : texts) icu_.Encode(text);
  EXPECT_TRUE(icu_.None());
}

INSTANTIATE_TEST_SUITE_P(EveryMixedCcsid, MixedTableAgainstIcu, ::testing::ValuesIn(MixedCcsids()),
                         hosttext::CcsidTestName);

}  // namespace
