/*
 * Feeds one input to ICU and to the conversion under test and records a disagreement when the
 * results differ. Both sides append to their own copy of the same short prefix, so a conversion
 * that overwrites its output differs as clearly as one that converts wrongly. Nothing fails during
 * the comparisons; the caller runs as many as it likes and asks for the verdict at the end.
 */
#include "IcuComparison.h"

#include <cstdio>

#include "client/programcall/HostCodepage.h"
#include "client/programcall/codepages/CodepageLookup.h"

namespace hosttext {
namespace {

using programcall::HostCodepage;

// Turns a null lookup into an exception, so that the constructor can bind its reference member
// directly.
HostCodepage& IcuCodepage(std::uint32_t ccsid) {
  HostCodepage* codepage = HostCodepage::ForCcsid(ccsid);
  if (codepage == nullptr) {
    throw std::runtime_error("no ICU code page for CCSID " + std::to_string(ccsid));
  }
  return *codepage;
}

// Output already holds something, so that appending is checked with converting.
const win32::WideString kKeptText = _T("kept:");
const Bytes kKeptBytes{0x99};

}  // namespace

std::string HexBytes(std::span<const std::uint8_t> bytes) {
  std::string text;
  for (std::uint8_t byte : bytes) {
    char hex[4];
    // Two digits, a space and the terminator fill the four chars: 0x0E gives "0E ". The trailing
    // space separates the dump from the words that follow it in a message.
    std::snprintf(hex, sizeof hex, "%02X ", byte);
    text += hex;
  }
  return text.empty() ? "(none)" : text;
}

std::string HexUnits(win32::WideStringView text) {
  std::string units;
  for (WCHAR unit : text) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04X ", static_cast<unsigned>(unit));
    units += hex;
  }
  return units.empty() ? "(none)" : units;
}

std::string CcsidTestName(const ::testing::TestParamInfo<std::uint32_t>& info) {
  return "Ccsid" + std::to_string(info.param);
}

IcuComparison::IcuComparison(std::uint32_t ccsid, ConversionUnderTest tested)
    : icu_(IcuCodepage(ccsid)), tested_(std::move(tested)) {}

void IcuComparison::Decode(const Bytes& bytes) {
  win32::WideString expected = kKeptText;
  icu_.Decode(bytes, expected);
  win32::WideString actual = kKeptText;
  tested_.decode(bytes, actual);
  if (actual != expected) {
    disagreements_.Add(HexBytes(bytes) + "decode to " + HexUnits(expected) + "in ICU, to " +
                       HexUnits(actual));
  }
}

void IcuComparison::Encode(win32::WideStringView text) {
  Bytes expected = kKeptBytes;
  const bool icuEncoded = icu_.Encode(text, expected);
  Bytes actual = kKeptBytes;
  const bool encoded = tested_.encode(text, actual);
  // The outputs are compared after a refusal too, so bytes left behind by a refused text count as
  // a disagreement.
  if (encoded != icuEncoded || actual != expected) {
    disagreements_.Add(HexUnits(text) + "encode to " +
                       (icuEncoded ? HexBytes(expected) : "a refusal ") + "in ICU, to " +
                       (encoded ? HexBytes(actual) : "a refusal ") + "(output " +
                       HexBytes(actual) + ")");
  }
}

void IcuComparison::EncodeEachCodePoint(char32_t first, char32_t last) {
  // The range includes last, which must stay below 0xFFFFFFFF for the loop to end.
  for (char32_t codePoint = first; codePoint <= last; ++codePoint) {
    const std::u16string units = programcall::codepages::lookup::Utf16Of(codePoint);
    Encode(win32::WideString(units.begin(), units.end()));
  }
}

win32::WideString IcuComparison::IcuDecoded(const Bytes& bytes) const {
  win32::WideString text;
  icu_.Decode(bytes, text);
  return text;
}

}  // namespace hosttext
