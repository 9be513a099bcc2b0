// CZLSValidIpAddr: the address class the module exports. To the IPv4 checks of its base it adds
// validate_ip6, a textual check of IPv6 addresses (length, characters, separator placement, an
// embedded dotted tail, the shape of the separators, group lengths) that never converts the
// address to a number. The end-session call uses it to tell an IPv6 workstation address from a
// session name.
//
// Virtual slots, in this order: the destructor, validate, validate_ip4 (both inherited, with
// their IPv4 meaning), validate_ip6.
#pragma once

#include <cstdint>

#include "platform/extras/ModuleExports.h"
#include "module/address/CZLSBaseTCPIPAddress.h"

class CZLSValidIpAddr : public CZLSBaseTCPIPAddress {
 public:
  CZLSValidIpAddr() = default;
  // Copies the text unchanged. Exported (84).
  SENDREL_EXPORT CZLSValidIpAddr(const CString& text);  // NOLINT: an address converts from its text
  CZLSValidIpAddr(const CZLSValidIpAddr& other) = default;
  explicit CZLSValidIpAddr(std::uint32_t value);
  // Exported (85).
  SENDREL_EXPORT ~CZLSValidIpAddr() override;

  CZLSValidIpAddr& operator=(const CZLSValidIpAddr& other) = default;
  CZLSValidIpAddr& operator=(const CString& text);

  // 0 when the text has the form of an IPv6 address, else 4 (STAT_BAD_SYNTAX): 3 to 49
  // characters of "0123456789ABCDEFabcdef.:", not starting with "." nor ending with "." or ":",
  // free of "..", ":::", ":." and ".:", a dotted tail (if any) that passes
  // validate_ip4(true), at most one "::", a separator shape (the text without its hexadecimal
  // digits) of two to seven colons or two to six colons and three dots, and groups of at most
  // four characters. Exported (88).
  SENDREL_EXPORT virtual STAT validate_ip6() const;
};
