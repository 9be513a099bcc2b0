/*
 * Checks mask texts and relates them to subnets and ranges by bit arithmetic on their 32-bit
 * values. The two methods that fill an output object validate the mask and the other operand
 * first, and write only after both pass. The two yes-or-no tests validate nothing, so their
 * callers must know that the texts are well formed.
 */
#include "module/address/CZLSBaseTCPIPSubnetMask.h"

#include "module/address/CZLSBaseTCPIPAddressRange.h"
#include "module/address/CZLSBaseTCPIPSubnetAddress.h"

namespace {

constexpr std::uint32_t kAllOnes = 0xFFFFFFFFu;
constexpr std::uint32_t kTopBit = 0x80000000u;

}  // namespace

CZLSBaseTCPIPSubnetMask::CZLSBaseTCPIPSubnetMask(const CString& text) : CZLSBaseTCPAddress(text) {}

CZLSBaseTCPIPSubnetMask::CZLSBaseTCPIPSubnetMask(std::uint32_t value) : CZLSBaseTCPAddress(value) {}

CZLSBaseTCPIPSubnetMask::~CZLSBaseTCPIPSubnetMask() = default;

CZLSBaseTCPIPSubnetMask& CZLSBaseTCPIPSubnetMask::operator=(const CString& text) {
  CZLSBaseTCPAddress::operator=(text);
  return *this;
}

CZLSBaseTCPAddress::STAT CZLSBaseTCPIPSubnetMask::validate_mask(bool allow_all_ones) const {
  STAT syntax = CZLSBaseTCPAddress::validate();
  if (syntax != STAT_VALID) return syntax;
  std::uint32_t mask = as_uint32();
  if (mask == 0) return STAT_MASK_EMPTY_OR_FULL;
  if (mask == kAllOnes && !allow_all_ones) return STAT_MASK_EMPTY_OR_FULL;
  while ((mask & kTopBit) != 0) mask <<= 1;
  return mask != 0 ? STAT_MASK_NOT_CONTIGUOUS : STAT_VALID;
}

bool CZLSBaseTCPIPSubnetMask::host_range(const CZLSBaseTCPIPSubnetAddress& subnet,
                                         CZLSBaseTCPIPAddressRange& range_out) const {
  if (validate_mask(false) != STAT_VALID || subnet.validate_with_mask(this) != STAT_VALID) return false;
  std::uint32_t network = subnet.as_uint32();
  range_out = CZLSBaseTCPIPAddressRange(CZLSBaseTCPIPAddress(network + 1), CZLSBaseTCPIPAddress(network | ~as_uint32()));
  return true;
}

bool CZLSBaseTCPIPSubnetMask::subnet_of_range(const CZLSBaseTCPIPAddressRange& range,
                                              CZLSBaseTCPIPSubnetAddress& subnet_out) const {
  if (validate_mask(false) != STAT_VALID || range.validate_range(*this) != 0) return false;
  subnet_out = CZLSBaseTCPIPSubnetAddress(range.first.as_uint32() & as_uint32());
  return true;
}

bool CZLSBaseTCPIPSubnetMask::fits(const CZLSBaseTCPIPSubnetAddress& subnet) const {
  std::uint32_t value = subnet.as_uint32();
  return (value & as_uint32()) == value;
}

bool CZLSBaseTCPIPSubnetMask::same_subnet(const CZLSBaseTCPIPAddressRange& range) const {
  std::uint32_t mask = as_uint32();
  return (range.first.as_uint32() & mask) == (range.last.as_uint32() & mask);
}
