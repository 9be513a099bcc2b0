// The dotted-decimal check, the IPv4 class limit and the conversions to and from 32-bit values,
// at every boundary: part values 255/256, class limits 223/224 and 239/240, leading zeros,
// digit runs too long for 32 bits, and separators at the ends or doubled.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "module/address/CZLSBaseTCPAddress.h"
#include "module/address/CZLSBaseTCPIPAddress.h"
#include "module/address/CZLSBaseTCPIPSubnetMask.h"

namespace {

using STAT = CZLSBaseTCPAddress::STAT;

// Runs the IPv4 text checks and the 32-bit conversions over tables of cases, then over fixed and
// random values. Each table row is a small struct that GoogleTest hands to a TEST_P body through
// GetParam. The body builds a fresh address from the row's text, calls one operation, and compares
// the text again so that an operation which rewrites its object fails. The last two tests tie
// set_from_uint32, as_uint32 and validate together by converting in both directions.
struct ValidateCase {
  CString text;
  STAT expected;

  friend void PrintTo(const ValidateCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }
};

class DottedValidateTest : public testing::TestWithParam<ValidateCase> {};

TEST_P(DottedValidateTest, ChecksTheSyntaxInOrderAndLeavesTheTextAlone) {
  CZLSBaseTCPAddress address(GetParam().text);
  EXPECT_EQ(address.validate(), GetParam().expected);
  EXPECT_EQ(address, GetParam().text);
}

// Several rows break two rules at once and so fix which answer wins. "999.1.2" is out of range
// before it is too short, "1.2.3.4.999" has too many parts before its fifth part is measured, and
// the final dot of "1.2.3.4.5." makes it bad syntax despite the five parts. 4294967551 would wrap
// to 255 in a 32-bit sum and pass. The row built with length 8 holds a NUL after the seven visible
// characters, and that NUL counts as a bad character.
INSTANTIATE_TEST_SUITE_P(
    Syntax, DottedValidateTest,
    testing::Values(ValidateCase{u"", CZLSBaseTCPAddress::STAT_BAD_SYNTAX},
                    ValidateCase{u"1.2.3.4", CZLSBaseTCPAddress::STAT_VALID},
                    ValidateCase{u"0.0.0.0", CZLSBaseTCPAddress::STAT_VALID},
                    ValidateCase{u"255.255.255.255", CZLSBaseTCPAddress::STAT_VALID},
                    ValidateCase{u"001.002.003.004", CZLSBaseTCPAddress::STAT_VALID},
                    ValidateCase{u"0000000255.1.1.1", CZLSBaseTCPAddress::STAT_VALID},
                    ValidateCase{u"1.2.3", CZLSBaseTCPAddress::STAT_TOO_FEW_PARTS},
                    ValidateCase{u"1", CZLSBaseTCPAddress::STAT_TOO_FEW_PARTS},
                    ValidateCase{u"1.2.3.4.5", CZLSBaseTCPAddress::STAT_TOO_MANY_PARTS},
                    ValidateCase{u"1.2.3.4.999", CZLSBaseTCPAddress::STAT_TOO_MANY_PARTS},
                    ValidateCase{u"256.1.1.1", CZLSBaseTCPAddress::STAT_OUT_OF_RANGE},
                    ValidateCase{u"1.2.3.256", CZLSBaseTCPAddress::STAT_OUT_OF_RANGE},
                    ValidateCase{u"999.1.2", CZLSBaseTCPAddress::STAT_OUT_OF_RANGE},
                    ValidateCase{u"1.2.256", CZLSBaseTCPAddress::STAT_OUT_OF_RANGE},
                    ValidateCase{u"1.2.3.99999999999999999999", CZLSBaseTCPAddress::STAT_OUT_OF_RANGE},
                    ValidateCase{u"4294967551.0.0.0", CZLSBaseTCPAddress::STAT_OUT_OF_RANGE},  // 2^32 + 255
                    ValidateCase{u".1.2.3", CZLSBaseTCPAddress::STAT_BAD_SYNTAX},
                    ValidateCase{u"1.2.3.4.", CZLSBaseTCPAddress::STAT_BAD_SYNTAX},
                    ValidateCase{u".", CZLSBaseTCPAddress::STAT_BAD_SYNTAX},
                    ValidateCase{u"1..2.3", CZLSBaseTCPAddress::STAT_BAD_SYNTAX},
                    ValidateCase{u"1.2.3.a", CZLSBaseTCPAddress::STAT_BAD_SYNTAX},
                    ValidateCase{u"1.2.3.4 ", CZLSBaseTCPAddress::STAT_BAD_SYNTAX},
                    ValidateCase{u" 1.2.3.4", CZLSBaseTCPAddress::STAT_BAD_SYNTAX},
                    ValidateCase{u"+1.2.3.4", CZLSBaseTCPAddress::STAT_BAD_SYNTAX},
                    ValidateCase{u"1.2.3.-4", CZLSBaseTCPAddress::STAT_BAD_SYNTAX},
                    ValidateCase{u"1,2.3.4", CZLSBaseTCPAddress::STAT_BAD_SYNTAX},
                    ValidateCase{u"\uFF11.2.3.4", CZLSBaseTCPAddress::STAT_BAD_SYNTAX},  // fullwidth digit
                    ValidateCase{CString(u"1.2.3.4\0", 8), CZLSBaseTCPAddress::STAT_BAD_SYNTAX},
                    ValidateCase{u"1.2.3.4.5.", CZLSBaseTCPAddress::STAT_BAD_SYNTAX}));

struct Ip4Case {
  const char16_t* text;
  // Raises the highest accepted first part from 223 to 239; the syntax codes are the same either
  // way.
  bool allow_multicast;
  STAT expected;

  friend void PrintTo(const Ip4Case& c, std::ostream* out) {
    *out << CString(c.text) << (c.allow_multicast ? " multicast" : " unicast");
  }
};

// An empty fixture is enough: it only carries the parameter type and the name that joins the test
// body to its table.
class ValidateIp4Test : public testing::TestWithParam<Ip4Case> {};

TEST_P(ValidateIp4Test, AppliesTheClassLimitAfterTheSyntaxWhateverTheMask) {
  const Ip4Case& c = GetParam();
  CZLSBaseTCPIPAddress address(c.text);
  EXPECT_EQ(address.validate_ip4(c.allow_multicast), c.expected);
  CZLSBaseTCPIPSubnetMask mask(u"255.255.255.0");
  EXPECT_EQ(address.validate_ip4(c.allow_multicast, &mask), c.expected);
  // An unreadable mask must not alter the answer either. If the mask were checked, the rows that
  // expect STAT_VALID would fail here.
  CZLSBaseTCPIPSubnetMask broken(u"garbage");
  EXPECT_EQ(address.validate_ip4(c.allow_multicast, &broken), c.expected);
  EXPECT_EQ(address, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    ClassLimits, ValidateIp4Test,
    testing::Values(Ip4Case{u"223.1.1.1", false, CZLSBaseTCPAddress::STAT_VALID},
                    Ip4Case{u"223.255.255.255", false, CZLSBaseTCPAddress::STAT_VALID},
                    Ip4Case{u"224.1.1.1", false, CZLSBaseTCPAddress::STAT_OUT_OF_RANGE},
                    Ip4Case{u"224.0.0.1", true, CZLSBaseTCPAddress::STAT_VALID},
                    Ip4Case{u"239.255.255.255", true, CZLSBaseTCPAddress::STAT_VALID},
                    Ip4Case{u"240.0.0.1", true, CZLSBaseTCPAddress::STAT_OUT_OF_RANGE},
                    Ip4Case{u"240.0.0.1", false, CZLSBaseTCPAddress::STAT_OUT_OF_RANGE},
                    Ip4Case{u"255.255.255.255", true, CZLSBaseTCPAddress::STAT_OUT_OF_RANGE},
                    Ip4Case{u"0223.1.1.1", false, CZLSBaseTCPAddress::STAT_VALID},
                    Ip4Case{u"0224.1.1.1", false, CZLSBaseTCPAddress::STAT_OUT_OF_RANGE},
                    Ip4Case{u"0.0.0.0", false, CZLSBaseTCPAddress::STAT_VALID},
                    Ip4Case{u"127.0.0.1", false, CZLSBaseTCPAddress::STAT_VALID},
                    Ip4Case{u"10.0.0.255", false, CZLSBaseTCPAddress::STAT_VALID},
                    Ip4Case{u"300.1.1.1", false, CZLSBaseTCPAddress::STAT_OUT_OF_RANGE},
                    Ip4Case{u"300.1.1.1", true, CZLSBaseTCPAddress::STAT_OUT_OF_RANGE},
                    Ip4Case{u"224.1.1", false, CZLSBaseTCPAddress::STAT_TOO_FEW_PARTS},
                    Ip4Case{u"224.1.1.1.1", true, CZLSBaseTCPAddress::STAT_TOO_MANY_PARTS},
                    Ip4Case{u"", true, CZLSBaseTCPAddress::STAT_BAD_SYNTAX}));

struct ToValueCase {
  const char16_t* text;
  std::uint32_t expected;

  friend void PrintTo(const ToValueCase& c, std::ostream* out) { *out << CString(c.text); }
};

class AsUint32Test : public testing::TestWithParam<ToValueCase> {};

TEST_P(AsUint32Test, ReadsFourPartsModulo256WithoutChecking) {
  CZLSBaseTCPAddress address(GetParam().text);
  EXPECT_EQ(address.as_uint32(), GetParam().expected);
  EXPECT_EQ(address, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Conversion, AsUint32Test,
    testing::Values(ToValueCase{u"192.168.1.0", 0xC0A80100u}, ToValueCase{u"001.002.003.004", 0x01020304u},
                    ToValueCase{u"255.255.255.255", 0xFFFFFFFFu}, ToValueCase{u"0.0.0.0", 0u},
                    ToValueCase{u"10.1.2", 0u}, ToValueCase{u"", 0u}, ToValueCase{u"a.b.c.d", 0u},
                    ToValueCase{u"1.2.3.4.5", 0x01020304u},   // the last part is "4.5": its digits are 4
                    ToValueCase{u"256.1.1.1", 0x00010101u},   // 256 contributes 0
                    ToValueCase{u"1.2.3.300", 0x0102032Cu},   // 300 modulo 256
                    ToValueCase{u"1..2.3", 0x01000203u},      // an empty part is 0
                    ToValueCase{u"12x.3.4.5", 0x0C030405u},   // only leading digits count
                    ToValueCase{u"1.2.3.", 0x01020300u},
                    ToValueCase{u"99999999999999999999.0.0.0", 0xFF000000u}));  // exact modulo 256

TEST(SetFromUint32, WritesPlainDecimalBytesMostSignificantFirst) {
  // Starting from other text shows that the new value replaces the old content and is not added to
  // it.
  CZLSBaseTCPAddress address(u"old text");
  address.set_from_uint32(0xFFFFFFFFu);
  EXPECT_EQ(address, u"255.255.255.255");
  address.set_from_uint32(0);
  EXPECT_EQ(address, u"0.0.0.0");
  // Four different bytes expose any swap in their order: 80, FF, 0A, 01 become 128, 255, 10, 1.
  address.set_from_uint32(0x80FF0A01u);
  EXPECT_EQ(address, u"128.255.10.1");
  // The derived classes' constructors from a number must write the same form as set_from_uint32.
  EXPECT_EQ(CZLSBaseTCPIPAddress(0xC0A80101u), u"192.168.1.1");
  EXPECT_EQ(CZLSBaseTCPIPSubnetMask(0xFFFFFF00u), u"255.255.255.0");
}

TEST(SetFromUint32, IsTheInverseOfAsUint32OnRandomValues) {
  // The fixed seed makes a failing value come back on the next run.
  std::mt19937 random(20240611);
  // Without arguments the distribution covers 0 up to the largest 32-bit value.
  std::uniform_int_distribution<std::uint32_t> any;
  CZLSBaseTCPAddress address;
  for (int i = 0; i < 20000; ++i) {
    std::uint32_t value = any(random);
    address.set_from_uint32(value);
    // ASSERT ends the test at the first bad value, which keeps one defect from filling the log
    // with thousands of reports.
    ASSERT_EQ(address.as_uint32(), value) << address;
    ASSERT_EQ(address.validate(), CZLSBaseTCPAddress::STAT_VALID) << address;

    // And the other way: a canonical text survives value and back unchanged.
    CString canonical;
    canonical.Format(u"%u.%u.%u.%u", value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF, value >> 24);
    CZLSBaseTCPAddress text(canonical);
    CZLSBaseTCPAddress rebuilt(text.as_uint32());
    ASSERT_EQ(rebuilt, canonical);
  }
}

}  // namespace
