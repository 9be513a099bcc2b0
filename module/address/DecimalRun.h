// DecimalRun: the run of decimal digits at a position of an address text, read without
// overflow. A run too long for 32 bits reads as kTooLarge, which is above any dotted part, and
// the value modulo 256 is kept exactly whatever the length.
#pragma once

#include <cstdint>

#include "platform/afx/CString.h"

struct DecimalRun {
  static constexpr std::uint64_t kTooLarge = 0x100000000ULL;

  int length = 0;           // digits in the run; 0 when text[start] is no digit
  std::uint64_t value = 0;  // the run's value, or kTooLarge
  std::uint8_t lowByte = 0; // the run's value modulo 256

  // The run that starts at text[start] (empty when start is outside the text).
  static DecimalRun At(const CString& text, int start);
};
