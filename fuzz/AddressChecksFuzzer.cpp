// address_checks: the address classes over any text, against invariants computed here on their
// own: an independent dotted-quad parser decides every IPv4, mask and subnet verdict, values
// survive the 32-bit round trip, a mask passes exactly when its one-bits are one leading run,
// ranges and host ranges relate as their numbers say, and an address the system's IPv6 parser
// takes passes the IPv6 check unless it is one of the shapes the check documents it refuses.
//
// Input: four bytes of a 32-bit value (big-endian), then UTF-8 text: up to three TAB-separated
// texts, read as a mask, a first and a last address where a check takes several.
#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/support/FuzzInput.h"
#include "fuzz/support/Invariant.h"
#include "module/address/CZLSBaseTCPIPAddressRange.h"
#include "module/address/CZLSBaseTCPIPSubnetAddress.h"
#include "module/address/CZLSBaseTCPIPSubnetMask.h"
#include "module/address/CZLSValidIpAddr.h"

namespace {

using fuzzing::Require;
using STAT = CZLSBaseTCPAddress::STAT;

constexpr std::uint32_t kUnicastLimit = 223;
constexpr std::uint32_t kMulticastLimit = 239;
constexpr std::size_t kTexts = 3;

// Four runs of ASCII digits, separated by single dots, each at most 255; the value of the text.
std::optional<std::uint32_t> DottedQuad(std::u16string_view text) {
  std::uint32_t value = 0;
  int parts = 0;
  std::size_t start = 0;
  while (true) {
    std::size_t dot = text.find(u'.', start);
    std::u16string_view part =
        text.substr(start, dot == std::u16string_view::npos ? dot : dot - start);
    if (part.empty() || ++parts > 4) return std::nullopt;
    std::uint32_t number = 0;
    for (char16_t ch : part) {
      if (ch < u'0' || ch > u'9') return std::nullopt;
      number = std::min<std::uint32_t>(number * 10 + (ch - u'0'), 256);
    }
    if (number > 255) return std::nullopt;
    value = (value << 8) | number;
    if (dot == std::u16string_view::npos) break;
    start = dot + 1;
  }
  if (parts != 4) return std::nullopt;
  return value;
}

// The value of any text as the conversion reads it without checking: four parts split at the
// first three dots, each the value of its leading digits modulo 256; 0 with fewer dots.
std::uint32_t LooseValue(std::u16string_view text) {
  std::uint32_t value = 0;
  for (int part = 0; part < 4; ++part) {
    std::size_t dot = part < 3 ? text.find(u'.') : text.size();
    if (dot == std::u16string_view::npos) return 0;
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < dot && text[i] >= u'0' && text[i] <= u'9'; ++i) {
      number = (number * 10 + (text[i] - u'0')) % 256;
    }
    value = (value << 8) | number;
    if (part < 3) text.remove_prefix(dot + 1);
  }
  return value;
}

std::string DottedText(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof(text), "%u.%u.%u.%u", value >> 24, (value >> 16) & 0xFF,
                (value >> 8) & 0xFF, value & 0xFF);
  return text;
}

bool IsContiguousMask(std::uint32_t mask) {
  const std::uint32_t hostBits = ~mask;
  return (hostBits & (hostBits + 1)) == 0;
}

bool IsSyntaxFailure(STAT stat) { return stat >= 1 && stat <= 4; }

// The IPv4 verdicts of one text: the dotted-quad check, the class limits, the mask and the
// subnet rules, and the round trip of a valid text through its value.
void CheckIpv4(const CString& text) {
  const std::optional<std::uint32_t> value = DottedQuad(text.View());
  const std::uint32_t loose = LooseValue(text.View());
  const STAT dotted = CZLSBaseTCPAddress(text).validate();
  Require((dotted == STAT::STAT_VALID) == value.has_value(), "the dotted-quad verdict");
  Require(CZLSBaseTCPAddress(text).as_uint32() == loose, "the unchecked conversion");
  // A subnet address goes on past a failure 1 (which may be a part above 255) when its value
  // is 0 or has the low 24 bits set, so 256.0.0.0 passes as the subnet 0.
  const bool subnetGoesOn = loose == 0 || (loose & 0xFFFFFF) == 0xFFFFFF;
  if (!value) {
    Require(IsSyntaxFailure(dotted), "a dotted-quad failure is 1 to 4");
    Require(CZLSBaseTCPIPAddress(text).validate_ip4(false) == dotted &&
                CZLSBaseTCPIPSubnetMask(text).validate_mask(true) == dotted,
            "the IPv4 and mask checks fail as the dotted-quad check does");
    const int subnet = dotted == 1 && subnetGoesOn ? ((loose & 1) != 0 ? 7 : 0) : dotted;
    Require(CZLSBaseTCPIPSubnetAddress(text).validate() == subnet, "a failed subnet address");
    return;
  }
  const std::uint32_t first = *value >> 24;
  Require(CZLSBaseTCPIPAddress(text).validate_ip4(false) == (first > kUnicastLimit ? 1 : 0),
          "the unicast class limit");
  Require(CZLSBaseTCPIPAddress(text).validate_ip4(true) == (first > kMulticastLimit ? 1 : 0),
          "the multicast class limit");

  STAT mask = CZLSBaseTCPIPSubnetMask(text).validate_mask(false);
  STAT maskAllOnes = CZLSBaseTCPIPSubnetMask(text).validate_mask(true);
  if (*value == 0) {
    Require(mask == 6 && maskAllOnes == 6, "the empty mask");
  } else if (*value == 0xFFFFFFFF) {
    Require(mask == 6 && maskAllOnes == 0, "the full mask");
  } else {
    const STAT expected =
        IsContiguousMask(*value) ? STAT::STAT_VALID : STAT::STAT_MASK_NOT_CONTIGUOUS;
    Require(mask == expected && maskAllOnes == expected, "mask contiguity");
  }

  const int subnet = first > kUnicastLimit && !subnetGoesOn ? 1 : (*value & 1) != 0 ? 7 : 0;
  Require(CZLSBaseTCPIPSubnetAddress(text).validate() == subnet, "the subnet address rules");
  Require(loose == *value, "a valid text reads as its value");
}

void CheckValueRoundTrip(std::uint32_t value) {
  CZLSBaseTCPAddress address(value);
  Require(address.ToUtf8() == DottedText(value), "a value writes as its dotted text");
  Require(address.validate() == STAT::STAT_VALID, "a written value is a valid text");
  Require(address.as_uint32() == value, "a written value reads back");
}

int Count(std::u16string_view text, char16_t ch) {
  return static_cast<int>(std::count(text.begin(), text.end(), ch));
}

// What the IPv6 check refuses by its own rules even though the address is well formed: fewer
// than three characters, a trailing ":", more than seven colons (six with a dotted tail), or a
// dotted tail above the multicast class.
bool CheckRefusesByItsRules(std::u16string_view text) {
  if (text.size() < 3 || text.back() == u':') return true;
  const bool dotted = text.find(u'.') != std::u16string_view::npos;
  if (Count(text, u':') > (dotted ? 6 : 7)) return true;
  if (!dotted) return false;
  std::optional<std::uint32_t> tail = DottedQuad(text.substr(text.rfind(u':') + 1));
  return !tail || (*tail >> 24) > kMulticastLimit;
}

void CheckIpv6(const CString& text) {
  const STAT verdict = CZLSValidIpAddr(text).validate_ip6();
  Require(verdict == STAT::STAT_VALID || verdict == STAT::STAT_BAD_SYNTAX,
          "the IPv6 check is 0 or 4");
  std::string utf8 = text.ToUtf8();
  in6_addr parsed{};
  if (utf8.find('\0') == std::string::npos && inet_pton(AF_INET6, utf8.c_str(), &parsed) == 1 &&
      !CheckRefusesByItsRules(text.View())) {
    Require(verdict == STAT::STAT_VALID, "a well-formed IPv6 address passes the IPv6 check");
  }
}

// The checks that relate a mask and two addresses.
void CheckRelations(const CString& maskText, const CString& firstText, const CString& lastText) {
  const CZLSBaseTCPIPSubnetMask mask(maskText);
  const CZLSBaseTCPIPAddressRange range{CZLSBaseTCPIPAddress(firstText),
                                        CZLSBaseTCPIPAddress(lastText)};
  const std::optional<std::uint32_t> a = DottedQuad(firstText.View());
  const std::optional<std::uint32_t> b = DottedQuad(lastText.View());
  auto unicast = [](std::optional<std::uint32_t> v) { return v && (*v >> 24) <= kUnicastLimit; };

  const int rangeVerdict = !unicast(a) ? 1 : !unicast(b) ? 2 : *a > *b ? 3 : 0;
  Require(range.validate_range() == rangeVerdict && range.validate_range(mask) == rangeVerdict,
          "the range verdict");
  if (a && b) {
    Require(range.contains(CZLSBaseTCPIPAddress(firstText)) == (*a <= *b) &&
                range.contains(CZLSBaseTCPIPAddress(lastText)) == (*a <= *b),
            "a range holds its ends exactly when it is not reversed");
  }

  // The mask relations work on the values as read without checking; a subnet address may pass
  // its own check without being a dotted quad (see CheckIpv4).
  CZLSBaseTCPIPAddressRange hosts;
  const CZLSBaseTCPIPSubnetAddress subnet(firstText);
  const std::uint32_t maskValue = LooseValue(maskText.View());
  const std::uint32_t subnetValue = LooseValue(firstText.View());
  const bool maskValid = mask.validate_mask(false) == STAT::STAT_VALID;
  const bool hasHosts = mask.host_range(subnet, hosts);
  Require(hasHosts == (maskValid && subnet.validate() == STAT::STAT_VALID),
          "a host range exists exactly for a valid mask and subnet");
  const bool fits = (subnetValue & ~maskValue) == 0;
  Require(mask.fits(subnet) == fits, "a subnet fits when no host bit is set");
  if (!hasHosts) return;
  Require(DottedQuad(hosts.first.View()) == subnetValue + 1 &&
              DottedQuad(hosts.last.View()) == (subnetValue | ~maskValue),
          "the host range runs from the subnet + 1 to its broadcast address");
  if (!fits) return;
  Require(mask.same_subnet(hosts), "the hosts of a fitting subnet share it");
  CZLSBaseTCPIPSubnetAddress back;
  if (mask.subnet_of_range(hosts, back)) {
    Require(back.as_uint32() == subnetValue, "the subnet of a subnet's hosts is that subnet");
  }
}

std::vector<CString> SplitAtTabs(fuzzing::ByteSpan bytes) {
  std::string text(bytes.begin(), bytes.end());
  std::vector<CString> texts;
  std::size_t start = 0;
  while (texts.size() < kTexts) {
    std::size_t tab = text.find('\t', start);
    texts.push_back(CString::FromUtf8(
        std::string_view(text).substr(start, tab == std::string::npos ? tab : tab - start)));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  texts.resize(kTexts);
  return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzInput input({data, size});
  std::uint32_t value = 0;
  for (std::uint8_t byte : input.Bytes(4)) value = (value << 8) | byte;
  CheckValueRoundTrip(value);

  std::vector<CString> texts = SplitAtTabs(input.Rest());
  for (const CString& text : texts) {
    CheckIpv4(text);
    CheckIpv6(text);
  }
  CheckRelations(texts[0], texts[1], texts[2]);
  return 0;
}
