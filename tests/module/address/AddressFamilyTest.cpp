// What the address classes share: each object is its own text, assignment between any two
// members of the family copies the text only, and the virtual slots dispatch as declared (the
// subnet address overrides validate, but validate_ip4 always runs the root's syntax check).
#include <gtest/gtest.h>

#include "module/address/CZLSBaseTCPIPSubnetAddress.h"
#include "module/address/CZLSBaseTCPIPSubnetMask.h"
#include "module/address/CZLSValidIpAddr.h"

namespace {

TEST(AddressFamily, ObjectsAreTheirTextAndAssignAcrossTheFamily) {
  CZLSBaseTCPIPSubnetMask mask(u"255.255.0.0");
  CZLSBaseTCPIPAddress address;
  address = mask;
  EXPECT_EQ(address, u"255.255.0.0");
  CZLSValidIpAddr ip6(CString(u"::1"));
  CZLSBaseTCPIPSubnetAddress subnet;
  subnet = ip6;
  EXPECT_EQ(subnet, u"::1");
  mask = CString(u"plain string");
  EXPECT_EQ(mask, u"plain string");
  CZLSBaseTCPIPSubnetAddress copied(subnet);
  EXPECT_EQ(copied, u"::1");
  LPCWSTR asText = copied;  // used as a string
  EXPECT_EQ(CString(asText), u"::1");
}

TEST(AddressFamily, ValidateDispatchesToTheSubnetOverride) {
  CZLSBaseTCPIPSubnetAddress subnet(u"10.0.0.3");
  const CZLSBaseTCPAddress& root = subnet;
  EXPECT_EQ(root.validate(), CZLSBaseTCPAddress::STAT_LOW_BIT_SET);
  // validate_ip4 uses the root's syntax check, not the override, so the low bit does not matter.
  EXPECT_EQ(subnet.validate_ip4(false), CZLSBaseTCPAddress::STAT_VALID);
  const CZLSBaseTCPIPSubnetMask mask(u"10.0.0.3");
  const CZLSBaseTCPAddress& maskRoot = mask;
  EXPECT_EQ(maskRoot.validate(), CZLSBaseTCPAddress::STAT_VALID);
}

}  // namespace
