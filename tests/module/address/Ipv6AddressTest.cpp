// The IPv6 text check: length limits, characters, separator placement, forbidden pairs, the
// embedded dotted tail, the count of "::", the admitted separator shapes and their neighbours,
// and group lengths. The only answers are 0 and 4, and the text is never changed.
#include <gtest/gtest.h>

#include <memory>

#include "module/address/CZLSValidIpAddr.h"

namespace {

// Drives validate_ip6 over a table of texts, then checks how it sits beside the inherited IPv4
// checks on the same class. A row gives the text, whether it must pass and the rule it exercises,
// and the shared test body turns the flag into one of two status codes. The closing tests use
// single objects: one at the length limit, some asked both the IPv4 and the IPv6 question, and one
// held and destroyed through a base pointer.
struct Ip6Case {
  const char16_t* text;
  bool valid;
  // Used only in the failure message, where it names the rule the row was chosen for.
  const char* why;

  friend void PrintTo(const Ip6Case& c, std::ostream* out) { *out << CString(c.text) << " (" << c.why << ")"; }
};

class ValidateIp6Test : public testing::TestWithParam<Ip6Case> {};

TEST_P(ValidateIp6Test, AnswersZeroOrBadSyntax) {
  CZLSValidIpAddr address(CString(GetParam().text));
  // Rejections do not say which rule failed, so a row with valid set to false proves only that
  // some rule refused it.
  EXPECT_EQ(address.validate_ip6(),
            GetParam().valid ? CZLSBaseTCPAddress::STAT_VALID : CZLSBaseTCPAddress::STAT_BAD_SYNTAX);
  // Case and leading zeros must survive the check, so "Fe80::aBcD" stays as typed.
  EXPECT_EQ(address, GetParam().text);
}

// A shape is what remains of a text once its group characters are taken away: "1::2:3:4" leaves
// "::::". Shapes alone cannot tell "1:2:3" from "::1", as both leave "::", so both pass, and
// "1::2::3" also leaves "::::" and is refused only by the count of "::". A dotted tail must pass
// the IPv4 check with multicast allowed, hence the limit between 239 and 240. The group length
// applies to the tail as well: 00001 is a fine IPv4 part but has five characters.
INSTANTIATE_TEST_SUITE_P(
    Addresses, ValidateIp6Test,
    testing::Values(
        Ip6Case{u"::1", true, "loopback, three characters"},
        Ip6Case{u"fe80::1", true, "link local"},
        Ip6Case{u"Fe80::aBcD", true, "mixed case"},
        Ip6Case{u"1:2:3:4:5:6:7:8", true, "eight groups"},
        Ip6Case{u"FE80:0000:0000:0000:0202:B3FF:FE1E:8329", true, "full form"},
        Ip6Case{u"1:2:3:4:5:6::7", true, "seven colons with ::"},
        Ip6Case{u"::FFFF", true, "leading ::"},
        Ip6Case{u"1:2:3", true, "shape :: without ::"},
        Ip6Case{u":1:2:3:4:5:6:7", true, "may begin with a colon"},
        Ip6Case{u"1:2:3:4", true, "shape :::"},
        Ip6Case{u"1::2:3:4", true, "shape ::::"},
        Ip6Case{u"1:2:3:4:5:6", true, "shape :::::"},
        Ip6Case{u"1:2:3:4:5:6:7", true, "shape ::::::"},
        Ip6Case{u"::", false, "too short"},
        Ip6Case{u"1:", false, "two characters"},
        Ip6Case{u"", false, "empty"},
        Ip6Case{u"1::", false, "ends with a colon"},
        Ip6Case{u"1:2:3:4:5:6:7::", false, "ends with a colon"},
        Ip6Case{u"1::2::3", false, "two double colons, though :::: is admitted"},
        Ip6Case{u"1:::2", false, ":::"},
        Ip6Case{u"1:.2", false, ":."},
        Ip6Case{u"1.:2", false, ".:"},
        Ip6Case{u"::1..2", false, ".."},
        Ip6Case{u".::1", false, "begins with a dot"},
        Ip6Case{u"::1.", false, "ends with a dot"},
        Ip6Case{u"12345::1", false, "five-character group"},
        Ip6Case{u"1234::1", true, "four-character group"},
        Ip6Case{u"g::1", false, "bad character"},
        Ip6Case{u" ::1", false, "leading blank"},
        Ip6Case{u"::1 ", false, "trailing blank"},
        Ip6Case{u"1:2:3:4:5:6:7:8:9", false, "eight colons"},
        Ip6Case{u"1:2:3:4:5:6:7::8", false, "eight colons with ::"},
        Ip6Case{u"1:2", false, "a single colon"},
        Ip6Case{u"::ffff:192.168.1.1", true, "mapped IPv4"},
        Ip6Case{u"::ffff:224.0.0.1", true, "multicast tail"},
        Ip6Case{u"::ffff:239.255.255.255", true, "tail at the multicast limit"},
        Ip6Case{u"::ffff:240.1.1.1", false, "tail above the multicast limit"},
        Ip6Case{u"::ffff:1.2.3.256", false, "tail part above 255"},
        Ip6Case{u"::1.2.3", false, "tail has three parts"},
        Ip6Case{u"::ffff:1.2.3.a", false, "tail with a hexadecimal letter"},
        Ip6Case{u"::ffff:010.1.1.1", true, "tail with a leading zero"},
        Ip6Case{u"::ffff:00001.1.1.1", false, "tail passes but a group has five characters"},
        Ip6Case{u"::1.2.3.4", true, "shape ::..."},
        Ip6Case{u"::1:2:1.2.3.4", true, "shape ::::..."},
        Ip6Case{u"1:2:3:4:5:1.2.3.4", true, "shape :::::..."},
        Ip6Case{u"1:2:3:4:5:6:1.2.3.4", true, "shape ::::::..."},
        Ip6Case{u"1.2::3.4.5.6", false, "shape .::... is not admitted, though its tail passes"},
        Ip6Case{u"1:2:3:4:5:6:7:1.2.3.4", false, "shape :::::::... is not admitted"},
        Ip6Case{u"1:1.2.3.4", false, "shape :... is not admitted"},
        Ip6Case{u"0000:0000:0000:0000:0000:ffff:192.168.100.228", true, "45 characters"},
        Ip6Case{u"0000:0000:0000:0000:0000:ffff:0192.0168.0100.0228", true, "49 characters, the longest allowed"},
        Ip6Case{u"1.2.3.4", false, "shape ... is not admitted"},
        Ip6Case{u"0000:0000:0000:0000:0000:0000:0000:0000:0000:0000", false, "49 characters, nine groups"},
        Ip6Case{u"0000:0000:0000:0000:0000:0000:0000:0000:0000::0000", false, "50 characters"}));

// The loop adds 48 ones to the two colons and stops at exactly 50 characters, one more than the
// limit.
TEST(ValidateIp6, TextsLongerThan49CharactersFailWhateverTheyHold) {
  CString text(u"::");
  while (text.GetLength() < 50) text += u'1';
  EXPECT_EQ(CZLSValidIpAddr(text).validate_ip6(), CZLSBaseTCPAddress::STAT_BAD_SYNTAX);
}

// The IPv6 check is an addition, not a replacement: validate on this class still wants dotted
// decimal, and callers must choose the check that matches the text they hold.
TEST(ValidateIp6, IPv4ChecksKeepTheirMeaningOnTheExportedClass) {
  CZLSValidIpAddr ip6(CString(u"::1"));
  EXPECT_EQ(ip6.validate(), CZLSBaseTCPAddress::STAT_BAD_SYNTAX);
  CZLSValidIpAddr ip4(CString(u"224.1.2.3"));
  // The plain syntax check has no class limit, so 224 passes here and fails only in validate_ip4
  // on the next line.
  EXPECT_EQ(ip4.validate(), CZLSBaseTCPAddress::STAT_VALID);
  EXPECT_EQ(ip4.validate_ip4(false), CZLSBaseTCPAddress::STAT_OUT_OF_RANGE);
  // A plain IPv4 text is not accepted as IPv6, because its shape "..." is not among the admitted
  // ones.
  EXPECT_EQ(ip4.validate_ip6(), CZLSBaseTCPAddress::STAT_BAD_SYNTAX);
  EXPECT_EQ(CZLSValidIpAddr(0x0A000001u), u"10.0.0.1");
  // A default object holds the empty text, which both validate and validate_ip6 refuse as bad
  // syntax.
  EXPECT_TRUE(CZLSValidIpAddr().IsEmpty());
}

TEST(ValidateIp6, DispatchesThroughTheBaseAndDestroysThroughIt) {
  // The pointer's deleter works on the base type, so releasing the object is defined only if the
  // base destructor is virtual.
  std::unique_ptr<CZLSBaseTCPIPAddress> address = std::make_unique<CZLSValidIpAddr>(CString(u"fe80::1"));
  // Through the base the answer is still that of the dotted-decimal check, although the text is a
  // good IPv6 address.
  EXPECT_EQ(address->validate(), CZLSBaseTCPAddress::STAT_BAD_SYNTAX);
  // The cast to a reference throws std::bad_cast if the object is not of the derived type, which
  // fails the test instead of leaving a null pointer.
  EXPECT_EQ(dynamic_cast<CZLSValidIpAddr&>(*address).validate_ip6(), CZLSBaseTCPAddress::STAT_VALID);
  address.reset();  // the sanitizer reports a mismatched delete if the destructor is not virtual
}

}  // namespace
