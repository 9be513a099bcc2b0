#include "module/address/CZLSBaseTCPIPSubnetAddress.h"

namespace {

constexpr std::uint32_t kLow24Bits = 0x00FFFFFFu;

// Values whose class-limit failure does not end the check: 0 and those whose host part under
// a class A mask is all ones.
bool PassesClassLimitAnyway(std::uint32_t value) { return value == 0 || (value & kLow24Bits) == kLow24Bits; }

}  // namespace

CZLSBaseTCPIPSubnetAddress::CZLSBaseTCPIPSubnetAddress(const CString& text) : CZLSBaseTCPIPAddress(text) {}

CZLSBaseTCPIPSubnetAddress::CZLSBaseTCPIPSubnetAddress(std::uint32_t value) : CZLSBaseTCPIPAddress(value) {}

CZLSBaseTCPIPSubnetAddress::~CZLSBaseTCPIPSubnetAddress() = default;

CZLSBaseTCPIPSubnetAddress& CZLSBaseTCPIPSubnetAddress::operator=(const CString& text) {
  CZLSBaseTCPIPAddress::operator=(text);
  return *this;
}

CZLSBaseTCPAddress::STAT CZLSBaseTCPIPSubnetAddress::validate() const {
  STAT result = validate_ip4(false);
  std::uint32_t value = as_uint32();
  if (result != STAT_VALID && !(result == STAT_OUT_OF_RANGE && PassesClassLimitAnyway(value))) return result;
  return (value & 1u) != 0 ? STAT_LOW_BIT_SET : STAT_VALID;
}

CZLSBaseTCPAddress::STAT CZLSBaseTCPIPSubnetAddress::validate_with_mask(const CZLSBaseTCPIPSubnetMask* /*mask*/) const {
  return CZLSBaseTCPIPSubnetAddress::validate();
}
