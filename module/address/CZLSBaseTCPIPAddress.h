// CZLSBaseTCPIPAddress: an IPv4 address text. Beyond the dotted-decimal syntax of its base it
// checks the class limit of the first part (unicast up to 223, multicast up to 239), and it
// derives the subnet of the address under a mask.
//
// Virtual slots, in this order: the destructor, validate (inherited), validate_ip4.
#pragma once

#include <cstdint>

#include "module/address/CZLSBaseTCPAddress.h"

class CZLSBaseTCPIPSubnetMask;
class CZLSBaseTCPIPSubnetAddress;

class CZLSBaseTCPIPAddress : public CZLSBaseTCPAddress {
 public:
  CZLSBaseTCPIPAddress() = default;
  CZLSBaseTCPIPAddress(const CString& text);  // NOLINT: an address converts from its text
  CZLSBaseTCPIPAddress(const CZLSBaseTCPIPAddress& other) = default;
  explicit CZLSBaseTCPIPAddress(std::uint32_t value);
  ~CZLSBaseTCPIPAddress() override;

  CZLSBaseTCPIPAddress& operator=(const CZLSBaseTCPIPAddress& other) = default;
  CZLSBaseTCPIPAddress& operator=(const CString& text);

  // The dotted-decimal check of CZLSBaseTCPAddress (never an override of it); when that
  // passes, 1 if the first part is above 239 (allow_multicast) or 223 (otherwise), else 0.
  // The mask is accepted for callers that have one; no verdict depends on it.
  virtual STAT validate_ip4(bool allow_multicast, const CZLSBaseTCPIPSubnetMask* mask = nullptr) const;

  // The subnet address of this address under mask: the address AND the mask.
  CZLSBaseTCPIPSubnetAddress subnet_of(const CZLSBaseTCPIPSubnetMask& mask) const;
};
