// CZLSBaseTCPIPAddressRange: a range of IPv4 addresses from first to last, both included. It
// owns its two addresses by value and is not itself a text.
#pragma once

#include "module/address/CZLSBaseTCPIPAddress.h"

class CZLSBaseTCPIPSubnetMask;

class CZLSBaseTCPIPAddressRange {
 public:
  CZLSBaseTCPIPAddressRange() = default;
  CZLSBaseTCPIPAddressRange(const CZLSBaseTCPIPAddress& first_address, const CZLSBaseTCPIPAddress& last_address);
  CZLSBaseTCPIPAddressRange(const CZLSBaseTCPIPAddressRange& other) = default;
  // Copies both addresses; assigning a range to itself does nothing.
  CZLSBaseTCPIPAddressRange& operator=(const CZLSBaseTCPIPAddressRange& other);

  // 1 when first fails validate_ip4(false), 2 when last does, 3 when first is above last as
  // numbers, else 0.
  int validate_range() const;
  // The same codes as validate_range(); the mask changes nothing.
  int validate_range(const CZLSBaseTCPIPSubnetMask& mask) const;

  // True when first <= address <= last as numbers; the texts are not validated first.
  bool contains(CZLSBaseTCPIPAddress address) const;

  CZLSBaseTCPIPAddress first;
  CZLSBaseTCPIPAddress last;
};
