/*
 * Adds a limit on the first part to the dotted-decimal check and masks addresses down to subnets,
 * working from the inherited text at each call.
 */
#include "module/address/CZLSBaseTCPIPAddress.h"

#include "module/address/CZLSBaseTCPIPSubnetAddress.h"
#include "module/address/CZLSBaseTCPIPSubnetMask.h"
#include "module/address/DecimalRun.h"

namespace {

constexpr std::uint64_t kUnicastLimit = 223;
constexpr std::uint64_t kMulticastLimit = 239;

}  // namespace

CZLSBaseTCPIPAddress::CZLSBaseTCPIPAddress(const CString& text) : CZLSBaseTCPAddress(text) {}

CZLSBaseTCPIPAddress::CZLSBaseTCPIPAddress(std::uint32_t value) : CZLSBaseTCPAddress(value) {}

CZLSBaseTCPIPAddress::~CZLSBaseTCPIPAddress() = default;

CZLSBaseTCPIPAddress& CZLSBaseTCPIPAddress::operator=(const CString& text) {
  CZLSBaseTCPAddress::operator=(text);
  return *this;
}

CZLSBaseTCPAddress::STAT CZLSBaseTCPIPAddress::validate_ip4(bool allow_multicast,
                                                            const CZLSBaseTCPIPSubnetMask* /*mask*/) const {
  // The qualified call bypasses overrides: the subnet class's validate calls validate_ip4, so a
  // virtual call here would recurse without end.
  STAT syntax = CZLSBaseTCPAddress::validate();
  if (syntax != STAT_VALID) return syntax;
  std::uint64_t limit = allow_multicast ? kMulticastLimit : kUnicastLimit;
  return DecimalRun::At(*this, 0).value > limit ? STAT_OUT_OF_RANGE : STAT_VALID;
}

CZLSBaseTCPIPSubnetAddress CZLSBaseTCPIPAddress::subnet_of(const CZLSBaseTCPIPSubnetMask& mask) const {
  return CZLSBaseTCPIPSubnetAddress(as_uint32() & mask.as_uint32());
}
