// Subnet masks, subnet addresses and ranges: the mask check, the subnet check with its two
// class-limit exceptions, host ranges, the subnet of a range, the membership tests, and the
// outputs left untouched whenever an operation answers false.
#include <gtest/gtest.h>

#include "module/address/CZLSBaseTCPIPAddressRange.h"
#include "module/address/CZLSBaseTCPIPSubnetAddress.h"
#include "module/address/CZLSBaseTCPIPSubnetMask.h"

namespace {

using STAT = CZLSBaseTCPAddress::STAT;

// Tests how masks, subnet addresses, host addresses and ranges work on each other. This helper
// makes a range from two texts without checking them, so tests can also pass reversed,
// out-of-range or meaningless ends. Operations with an output are given objects already filled
// with text such as "untouched", and a comparison afterwards shows whether a refused call wrote to
// them. The first tables settle which masks and subnets are valid; the host range and
// subnet-of-range tests then build on those answers.
CZLSBaseTCPIPAddressRange Range(const char16_t* first, const char16_t* last) {
  return CZLSBaseTCPIPAddressRange(CZLSBaseTCPIPAddress(first), CZLSBaseTCPIPAddress(last));
}

struct MaskCase {
  const char16_t* text;
  bool allow_all_ones;
  STAT expected;

  friend void PrintTo(const MaskCase& c, std::ostream* out) {
    *out << CString(c.text) << (c.allow_all_ones ? " all ones allowed" : "");
  }
};

class ValidateMaskTest : public testing::TestWithParam<MaskCase> {};

TEST_P(ValidateMaskTest, WantsOneLeadingRunOfOnes) {
  CZLSBaseTCPIPSubnetMask mask(GetParam().text);
  EXPECT_EQ(mask.validate_mask(GetParam().allow_all_ones), GetParam().expected);
  EXPECT_EQ(mask, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, ValidateMaskTest,
    testing::Values(MaskCase{u"255.255.255.0", false, CZLSBaseTCPAddress::STAT_VALID},
                    MaskCase{u"128.0.0.0", false, CZLSBaseTCPAddress::STAT_VALID},
                    MaskCase{u"255.255.255.254", false, CZLSBaseTCPAddress::STAT_VALID},
                    MaskCase{u"240.0.0.0", false, CZLSBaseTCPAddress::STAT_VALID},  // no class limit on masks
                    MaskCase{u"255.255.0.255", false, CZLSBaseTCPAddress::STAT_MASK_NOT_CONTIGUOUS},
                    MaskCase{u"0.255.255.255", false, CZLSBaseTCPAddress::STAT_MASK_NOT_CONTIGUOUS},
                    MaskCase{u"255.0.0.1", false, CZLSBaseTCPAddress::STAT_MASK_NOT_CONTIGUOUS},
                    MaskCase{u"0.0.0.0", false, CZLSBaseTCPAddress::STAT_MASK_EMPTY_OR_FULL},
                    MaskCase{u"0.0.0.0", true, CZLSBaseTCPAddress::STAT_MASK_EMPTY_OR_FULL},
                    MaskCase{u"255.255.255.255", false, CZLSBaseTCPAddress::STAT_MASK_EMPTY_OR_FULL},
                    MaskCase{u"255.255.255.255", true, CZLSBaseTCPAddress::STAT_VALID},
                    MaskCase{u"255.255.0.255", true, CZLSBaseTCPAddress::STAT_MASK_NOT_CONTIGUOUS},
                    MaskCase{u"255.255.255.256", false, CZLSBaseTCPAddress::STAT_OUT_OF_RANGE},
                    MaskCase{u"255.255.255", false, CZLSBaseTCPAddress::STAT_TOO_FEW_PARTS},
                    MaskCase{u"255.255.255.0.0", false, CZLSBaseTCPAddress::STAT_TOO_MANY_PARTS},
                    MaskCase{u"255.255.255.0 ", false, CZLSBaseTCPAddress::STAT_BAD_SYNTAX},
                    MaskCase{u"", true, CZLSBaseTCPAddress::STAT_BAD_SYNTAX}));

// One expected code serves four calls, validate and validate_with_mask with three different
// arguments, because the mask has no say in the result.
struct SubnetCase {
  const char16_t* text;
  STAT expected;

  friend void PrintTo(const SubnetCase& c, std::ostream* out) { *out << CString(c.text); }
};

class SubnetValidateTest : public testing::TestWithParam<SubnetCase> {};

TEST_P(SubnetValidateTest, ChecksTheClassLimitAndTheLowestBit) {
  CZLSBaseTCPIPSubnetAddress subnet(GetParam().text);
  EXPECT_EQ(subnet.validate(), GetParam().expected);
  CZLSBaseTCPIPSubnetMask goodMask(u"255.255.255.0");
  // This mask has five parts and would itself fail, so a result that depended on the mask would
  // show up with it.
  CZLSBaseTCPIPSubnetMask badMask(u"1.2.3.4.5");
  // Null is a permitted mask argument and gives the same answer as a real mask.
  EXPECT_EQ(subnet.validate_with_mask(nullptr), GetParam().expected);
  EXPECT_EQ(subnet.validate_with_mask(&goodMask), GetParam().expected);
  EXPECT_EQ(subnet.validate_with_mask(&badMask), GetParam().expected);
  EXPECT_EQ(subnet, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Subnets, SubnetValidateTest,
    testing::Values(SubnetCase{u"192.168.1.0", CZLSBaseTCPAddress::STAT_VALID},
                    SubnetCase{u"192.168.1.1", CZLSBaseTCPAddress::STAT_LOW_BIT_SET},
                    SubnetCase{u"10.0.0.2", CZLSBaseTCPAddress::STAT_VALID},
                    SubnetCase{u"10.0.0.3", CZLSBaseTCPAddress::STAT_LOW_BIT_SET},
                    SubnetCase{u"0.0.0.0", CZLSBaseTCPAddress::STAT_VALID},
                    SubnetCase{u"223.255.255.254", CZLSBaseTCPAddress::STAT_VALID},
                    SubnetCase{u"223.255.255.255", CZLSBaseTCPAddress::STAT_LOW_BIT_SET},
                    SubnetCase{u"224.0.0.0", CZLSBaseTCPAddress::STAT_OUT_OF_RANGE},
                    SubnetCase{u"224.0.0.1", CZLSBaseTCPAddress::STAT_OUT_OF_RANGE},
                    SubnetCase{u"224.255.255.254", CZLSBaseTCPAddress::STAT_OUT_OF_RANGE},
                    // A class-limit failure goes on when the low 24 bits are all ones...
                    SubnetCase{u"224.255.255.255", CZLSBaseTCPAddress::STAT_LOW_BIT_SET},
                    SubnetCase{u"255.255.255.255", CZLSBaseTCPAddress::STAT_LOW_BIT_SET},
                    SubnetCase{u"256.255.255.255", CZLSBaseTCPAddress::STAT_LOW_BIT_SET},
                    // ...or when the value works out to 0.
                    SubnetCase{u"256.0.0.0", CZLSBaseTCPAddress::STAT_VALID},
                    SubnetCase{u"0.0.0.256", CZLSBaseTCPAddress::STAT_VALID},
                    SubnetCase{u"1.2.3", CZLSBaseTCPAddress::STAT_TOO_FEW_PARTS},
                    SubnetCase{u"0.0.0", CZLSBaseTCPAddress::STAT_TOO_FEW_PARTS},
                    SubnetCase{u"", CZLSBaseTCPAddress::STAT_BAD_SYNTAX}));

// A row that expects a refusal has null in both first and last, and the test then looks for the
// placeholder texts instead.
struct HostRangeCase {
  const char16_t* mask;
  const char16_t* subnet;
  const char16_t* first;  // null: host_range answers false
  const char16_t* last;

  friend void PrintTo(const HostRangeCase& c, std::ostream* out) {
    *out << CString(c.mask) << " / " << CString(c.subnet);
  }
};

class HostRangeTest : public testing::TestWithParam<HostRangeCase> {};

TEST_P(HostRangeTest, RunsFromSubnetPlusOneToTheBroadcastAddress) {
  const HostRangeCase& c = GetParam();
  CZLSBaseTCPIPSubnetMask mask(c.mask);
  CZLSBaseTCPIPSubnetAddress subnet(c.subnet);
  // The two placeholders differ, so a refused call that wrote to either end, or swapped them,
  // would be noticed.
  CZLSBaseTCPIPAddressRange range = Range(u"untouched", u"also untouched");
  bool found = mask.host_range(subnet, range);
  EXPECT_EQ(found, c.first != nullptr);
  EXPECT_EQ(range.first, c.first != nullptr ? c.first : u"untouched");
  EXPECT_EQ(range.last, c.last != nullptr ? c.last : u"also untouched");
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, HostRangeTest,
    testing::Values(HostRangeCase{u"255.255.255.0", u"192.168.1.0", u"192.168.1.1", u"192.168.1.255"},
                    HostRangeCase{u"255.0.0.0", u"10.0.0.0", u"10.0.0.1", u"10.255.255.255"},
                    HostRangeCase{u"255.255.255.252", u"10.0.0.4", u"10.0.0.5", u"10.0.0.7"},
                    HostRangeCase{u"255.255.255.0", u"0.0.0.0", u"0.0.0.1", u"0.0.0.255"},
                    // The subnet is not required to fit the mask.
                    HostRangeCase{u"255.255.255.0", u"192.168.1.4", u"192.168.1.5", u"192.168.1.255"},
                    HostRangeCase{u"255.255.255.0", u"192.168.1.1", nullptr, nullptr},
                    HostRangeCase{u"255.255.255.0", u"224.0.0.0", nullptr, nullptr},
                    HostRangeCase{u"255.0.255.0", u"192.168.1.0", nullptr, nullptr},
                    HostRangeCase{u"255.255.255.255", u"10.0.0.0", nullptr, nullptr},
                    HostRangeCase{u"0.0.0.0", u"10.0.0.0", nullptr, nullptr}));

TEST(SubnetOfRange, IsTheFirstAddressUnderTheMaskWhenMaskAndRangeAreValid) {
  CZLSBaseTCPIPSubnetMask mask(u"255.255.255.0");
  CZLSBaseTCPIPSubnetAddress subnet(u"untouched");
  EXPECT_TRUE(mask.subnet_of_range(Range(u"10.1.2.3", u"10.1.2.200"), subnet));
  EXPECT_EQ(subnet, u"10.1.2.0");
  EXPECT_TRUE(mask.subnet_of_range(Range(u"10.1.3.3", u"10.1.4.1"), subnet));  // one subnet is not required
  EXPECT_EQ(subnet, u"10.1.3.0");

  // One object goes through all three refusals and is compared once at the end, so a write by any
  // of them is seen.
  CZLSBaseTCPIPSubnetAddress unchanged(u"untouched");
  EXPECT_FALSE(mask.subnet_of_range(Range(u"10.1.2.200", u"10.1.2.3"), unchanged));  // code 3
  EXPECT_FALSE(mask.subnet_of_range(Range(u"10.1.2.3", u"224.0.0.1"), unchanged));   // code 2
  // The range is good here, so the refusal comes from the mask alone.
  EXPECT_FALSE(CZLSBaseTCPIPSubnetMask(u"255.255.0.255").subnet_of_range(Range(u"10.1.2.3", u"10.1.2.9"), unchanged));
  EXPECT_EQ(unchanged, u"untouched");
}

TEST(MaskMembership, FitsAndSameSubnetCompareMaskedValues) {
  CZLSBaseTCPIPSubnetMask mask24(u"255.255.255.0");
  CZLSBaseTCPIPSubnetMask mask16(u"255.255.0.0");
  EXPECT_TRUE(mask24.fits(CZLSBaseTCPIPSubnetAddress(u"192.168.1.0")));
  EXPECT_FALSE(mask24.fits(CZLSBaseTCPIPSubnetAddress(u"192.168.1.4")));
  EXPECT_TRUE(mask16.fits(CZLSBaseTCPIPSubnetAddress(u"10.1.0.0")));
  EXPECT_FALSE(mask16.fits(CZLSBaseTCPIPSubnetAddress(u"10.1.1.0")));

  EXPECT_FALSE(mask24.same_subnet(Range(u"10.1.2.3", u"10.1.3.1")));
  EXPECT_TRUE(mask24.same_subnet(Range(u"10.1.2.3", u"10.1.2.200")));
  EXPECT_TRUE(mask16.same_subnet(Range(u"10.1.2.3", u"10.1.3.1")));
}

TEST(SubnetOf, MasksTheAddress) {
  CZLSBaseTCPIPSubnetAddress subnet = CZLSBaseTCPIPAddress(u"192.168.1.77").subnet_of(CZLSBaseTCPIPSubnetMask(u"255.255.255.0"));
  EXPECT_EQ(subnet, u"192.168.1.0");
  // The mask ends inside the second part: 200 is binary 11001000, and only its top bit survives
  // 128, giving 128.
  EXPECT_EQ(CZLSBaseTCPIPAddress(u"10.200.3.4").subnet_of(CZLSBaseTCPIPSubnetMask(u"255.128.0.0")), u"10.128.0.0");
}

struct RangeCase {
  const char16_t* first;
  const char16_t* last;
  // A plain number, not a STAT: 0 for a good range, 1 for a bad first address, 2 for a bad last
  // one, 3 when last is below first.
  int expected;

  friend void PrintTo(const RangeCase& c, std::ostream* out) { *out << CString(c.first) << " - " << CString(c.last); }
};

class ValidateRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(ValidateRangeTest, ChecksFirstThenLastThenOrder) {
  CZLSBaseTCPIPAddressRange range = Range(GetParam().first, GetParam().last);
  EXPECT_EQ(range.validate_range(), GetParam().expected);
  EXPECT_EQ(range.validate_range(CZLSBaseTCPIPSubnetMask(u"255.255.255.0")), GetParam().expected);
  // The overload with a mask does not look at it, so even unreadable text leaves the code
  // unchanged.
  EXPECT_EQ(range.validate_range(CZLSBaseTCPIPSubnetMask(u"junk")), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ValidateRangeTest,
    testing::Values(RangeCase{u"10.0.0.1", u"10.0.0.9", 0}, RangeCase{u"10.0.0.1", u"10.0.0.1", 0},
                    RangeCase{u"10.0.0.5", u"10.0.0.1", 3}, RangeCase{u"10.0.0.1", u"224.0.0.1", 2},
                    RangeCase{u"300.0.0.1", u"10.0.0.1", 1}, RangeCase{u"224.0.0.1", u"1.2.3.4", 1},
                    RangeCase{u"", u"", 1}, RangeCase{u"10.0.0.1", u"", 2},
                    RangeCase{u"1.0.0.0", u"223.255.255.255", 0},
                    RangeCase{u"200.0.0.0", u"9.255.255.255", 3}));  // compared as unsigned numbers

TEST(RangeContains, IncludesBothEndsAndDoesNotValidate) {
  CZLSBaseTCPIPAddressRange range = Range(u"10.0.0.1", u"10.0.0.9");
  EXPECT_TRUE(range.contains(CZLSBaseTCPIPAddress(u"10.0.0.9")));
  EXPECT_TRUE(range.contains(CZLSBaseTCPIPAddress(u"10.0.0.1")));
  EXPECT_FALSE(range.contains(CZLSBaseTCPIPAddress(u"10.0.0.10")));
  EXPECT_FALSE(range.contains(CZLSBaseTCPIPAddress(u"10.0.0.0")));
  // 10.0.0.300 reads as 10.0.0.44: the members are used as numbers, unchecked.
  EXPECT_TRUE(Range(u"10.0.0.1", u"10.0.0.300").contains(CZLSBaseTCPIPAddress(u"10.0.0.44")));
  // validate_range would refuse this range with code 2, since 255 is above the class limit, but
  // contains still answers from the numbers.
  EXPECT_TRUE(Range(u"128.0.0.0", u"255.0.0.0").contains(CZLSBaseTCPIPAddress(u"200.1.1.1")));
}

TEST(RangeCopy, CopiesBothMembersAndSurvivesSelfAssignment) {
  CZLSBaseTCPIPAddressRange range = Range(u"10.0.0.1", u"10.0.0.9");
  CZLSBaseTCPIPAddressRange copy(range);
  CZLSBaseTCPIPAddressRange assigned;
  // A default range has two empty ends, which validate_range reports as 1.
  EXPECT_TRUE(assigned.first.IsEmpty());
  EXPECT_TRUE(assigned.last.IsEmpty());
  assigned = copy;
  // Going through a reference reaches self-assignment without writing the plain form that
  // compilers may warn about.
  CZLSBaseTCPIPAddressRange& alias = assigned;
  assigned = alias;
  EXPECT_EQ(assigned.first, u"10.0.0.1");
  EXPECT_EQ(assigned.last, u"10.0.0.9");
  // Changing the source after the copy shows that the copy keeps its own text.
  range.first = CString(u"changed");
  EXPECT_EQ(copy.first, u"10.0.0.1");
}

}  // namespace
