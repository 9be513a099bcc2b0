/*
 * Checks an inclusive address range and tests membership in it, converting the address texts to
 * numbers at each call.
 */
#include "module/address/CZLSBaseTCPIPAddressRange.h"

namespace {

constexpr int kRangeValid = 0;
constexpr int kFirstInvalid = 1;
constexpr int kLastInvalid = 2;
constexpr int kFirstAboveLast = 3;

}  // namespace

CZLSBaseTCPIPAddressRange::CZLSBaseTCPIPAddressRange(const CZLSBaseTCPIPAddress& first_address,
                                                     const CZLSBaseTCPIPAddress& last_address)
    : first(first_address), last(last_address) {}

CZLSBaseTCPIPAddressRange& CZLSBaseTCPIPAddressRange::operator=(const CZLSBaseTCPIPAddressRange& other) {
  if (this != &other) {
    first = other.first;
    last = other.last;
  }
  return *this;
}

int CZLSBaseTCPIPAddressRange::validate_range() const {
  // The order of the tests fixes the code: with both ends bad the result is 1. The ends are
  // compared last because as_uint32 also returns a number for a malformed text.
  if (first.validate_ip4(false) != CZLSBaseTCPAddress::STAT_VALID) return kFirstInvalid;
  if (last.validate_ip4(false) != CZLSBaseTCPAddress::STAT_VALID) return kLastInvalid;
  if (first.as_uint32() > last.as_uint32()) return kFirstAboveLast;
  return kRangeValid;
}

int CZLSBaseTCPIPAddressRange::validate_range(const CZLSBaseTCPIPSubnetMask& /*mask*/) const {
  return validate_range();
}

bool CZLSBaseTCPIPAddressRange::contains(CZLSBaseTCPIPAddress address) const {
  std::uint32_t value = address.as_uint32();
  return first.as_uint32() <= value && value <= last.as_uint32();
}
