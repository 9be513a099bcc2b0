// Holds a conversion of host text to the component's ICU one (HostCodepage on Linux) input by
// input: decoding bytes and encoding text must give the same characters, the same bytes and
// the same refusals, appended to what the output already held. Disagreements are collected
// and the first few reported with their count, so that one wrong block does not bury the log.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/extras/TextEdges.h"

namespace programcall {
class HostCodepage;
}

namespace hosttext {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kShiftOut = 0x0E;
inline constexpr std::uint8_t kShiftIn = 0x0F;

// A conversion in the component's terms.
struct ConversionUnderTest {
  std::function<bool(win32::WideStringView text, Bytes& out)> encode;
  std::function<void(std::span<const std::uint8_t> bytes, win32::WideString& out)> decode;
};

class Disagreements {
 public:
  void Add(const std::string& what) {
    if (count_++ < 10) first_ << "\n  " << what;
  }
  ::testing::AssertionResult None() const {
    if (count_ == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << count_ << " disagreements with ICU:" << first_.str();
  }

 private:
  std::size_t count_ = 0;
  std::ostringstream first_;
};

class IcuComparison {
 public:
  // Throws when the component has no ICU code page for the CCSID.
  IcuComparison(std::uint32_t ccsid, ConversionUnderTest tested);

  void Decode(const Bytes& bytes);
  void Encode(win32::WideStringView text);
  // Each code point of [first, last] encoded alone; surrogate code points are lone units.
  void EncodeEachCodePoint(char32_t first, char32_t last);
  // What ICU decodes bytes to, for building further inputs from it.
  win32::WideString IcuDecoded(const Bytes& bytes) const;

  ::testing::AssertionResult None() const { return disagreements_.None(); }

 private:
  programcall::HostCodepage& icu_;
  ConversionUnderTest tested_;
  Disagreements disagreements_;
};

std::string HexBytes(std::span<const std::uint8_t> bytes);
std::string HexUnits(win32::WideStringView text);

// "Ccsid37": the name of a test run for one CCSID.
std::string CcsidTestName(const ::testing::TestParamInfo<std::uint32_t>& info);

}  // namespace hosttext
