// CZLSBaseTCPIPSubnetMask: an IPv4 subnet mask text. It derives from the root class, not from
// the IPv4 class, so the class limit never applies to a mask. Beyond checking itself it relates
// subnets and ranges: the host range of a subnet, the subnet of a range, and whether a subnet
// fits the mask or a range lies within one subnet. All arithmetic is on as_uint32 values.
//
// Virtual slots, in this order: the destructor, validate (inherited, the dotted-quad check).
#pragma once

#include <cstdint>

#include "module/address/CZLSBaseTCPAddress.h"

class CZLSBaseTCPIPSubnetAddress;
class CZLSBaseTCPIPAddressRange;

class CZLSBaseTCPIPSubnetMask : public CZLSBaseTCPAddress {
 public:
  CZLSBaseTCPIPSubnetMask() = default;
  CZLSBaseTCPIPSubnetMask(const CString& text);  // NOLINT: a mask converts from its text
  CZLSBaseTCPIPSubnetMask(const CZLSBaseTCPIPSubnetMask& other) = default;
  explicit CZLSBaseTCPIPSubnetMask(std::uint32_t value);
  ~CZLSBaseTCPIPSubnetMask() override;

  CZLSBaseTCPIPSubnetMask& operator=(const CZLSBaseTCPIPSubnetMask& other) = default;
  CZLSBaseTCPIPSubnetMask& operator=(const CString& text);

  // The dotted-quad check's result when it fails; else 6 for 0.0.0.0, 6 for 255.255.255.255
  // unless allow_all_ones, 5 when the one-bits are not a single leading run, 0 otherwise.
  STAT validate_mask(bool allow_all_ones) const;

  // When this mask and subnet are valid, sets range_out to the subnet's hosts (subnet + 1 up to
  // the broadcast address, all host bits set) and returns true; else false, range_out untouched.
  bool host_range(const CZLSBaseTCPIPSubnetAddress& subnet, CZLSBaseTCPIPAddressRange& range_out) const;
  // When this mask and range are valid, sets subnet_out to the subnet of the range's first
  // address and returns true; else false, subnet_out untouched.
  bool subnet_of_range(const CZLSBaseTCPIPAddressRange& range, CZLSBaseTCPIPSubnetAddress& subnet_out) const;
  // True when the subnet address has no bit outside the mask.
  bool fits(const CZLSBaseTCPIPSubnetAddress& subnet) const;
  // True when both ends of the range lie in the same subnet under this mask.
  bool same_subnet(const CZLSBaseTCPIPAddressRange& range) const;
};
