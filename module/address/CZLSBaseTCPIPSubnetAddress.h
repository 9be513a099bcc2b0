// CZLSBaseTCPIPSubnetAddress: the address of an IPv4 subnet (network). Its check is the IPv4
// check with the unicast class limit, plus the rule that the lowest bit is clear.
//
// Virtual slots, in this order: the destructor, validate (overridden), validate_ip4 (inherited).
#pragma once

#include <cstdint>

#include "module/address/CZLSBaseTCPIPAddress.h"

class CZLSBaseTCPIPSubnetMask;

class CZLSBaseTCPIPSubnetAddress : public CZLSBaseTCPIPAddress {
 public:
  CZLSBaseTCPIPSubnetAddress() = default;
  CZLSBaseTCPIPSubnetAddress(const CString& text);  // NOLINT: an address converts from its text
  CZLSBaseTCPIPSubnetAddress(const CZLSBaseTCPIPSubnetAddress& other) = default;
  explicit CZLSBaseTCPIPSubnetAddress(std::uint32_t value);
  ~CZLSBaseTCPIPSubnetAddress() override;

  CZLSBaseTCPIPSubnetAddress& operator=(const CZLSBaseTCPIPSubnetAddress& other) = default;
  CZLSBaseTCPIPSubnetAddress& operator=(const CString& text);

  // validate_ip4(false)'s result when it fails, except that a class-limit failure (1) goes on
  // when the value is 0 or its low 24 bits are all ones; then 7 when the lowest bit is set,
  // else 0. So 10.0.0.2 passes, 10.0.0.3 gives 7 and 255.255.255.255 gives 7.
  STAT validate() const override;
  // The same verdict as validate; the mask, present or not, valid or not, changes nothing.
  STAT validate_with_mask(const CZLSBaseTCPIPSubnetMask* mask) const;
};
