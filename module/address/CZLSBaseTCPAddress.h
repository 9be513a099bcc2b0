// CZLSBaseTCPAddress: the root of the address classes. The object is its own text (it derives
// from CString), so an address is built from, assigned from and used as a string; it has no
// data of its own. This class checks the dotted-decimal syntax of IPv4 texts and converts
// between that text and a 32-bit value. Every check reads the text exactly as stored (nothing
// is trimmed or upper-cased) and never changes it; problems are reported as STAT values.
//
// Virtual slots, in this order: the destructor, validate.
#pragma once

#include <cstdint>

#include "platform/afx/CString.h"

class CZLSBaseTCPAddress : public CString {
 public:
  // The result of every check of the address classes; 0 means the text passes.
  enum STAT {
    STAT_VALID = 0,
    STAT_OUT_OF_RANGE = 1,         // a dotted part above 255, or the first above the class limit
    STAT_TOO_MANY_PARTS = 2,       // text remains after the fourth dotted part
    STAT_TOO_FEW_PARTS = 3,        // the text ends before the fourth dotted part
    STAT_BAD_SYNTAX = 4,           // empty, a character outside the set, a misplaced separator
    STAT_MASK_NOT_CONTIGUOUS = 5,  // a mask's one-bits are not a single leading run
    STAT_MASK_EMPTY_OR_FULL = 6,   // a mask of 0.0.0.0, or 255.255.255.255 where not allowed
    STAT_LOW_BIT_SET = 7,          // a subnet address with its lowest bit set
  };

  CZLSBaseTCPAddress() = default;
  CZLSBaseTCPAddress(const CString& text);  // NOLINT: an address converts from its text
  CZLSBaseTCPAddress(const CZLSBaseTCPAddress& other) = default;
  // The dotted-decimal text of value (see set_from_uint32).
  explicit CZLSBaseTCPAddress(std::uint32_t value);
  virtual ~CZLSBaseTCPAddress();

  // Assignment from a string or any address copies the text only.
  CZLSBaseTCPAddress& operator=(const CZLSBaseTCPAddress& other) = default;
  CZLSBaseTCPAddress& operator=(const CString& text);

  // The dotted-decimal syntax check: four non-empty runs of digits separated by single ".",
  // each at most 255 (leading zeros allowed). Stops at the first failure: 4 for an empty text,
  // a character other than digits and ".", or a misplaced "."; then, part by part, 1 for a part
  // above 255, 2 for text after the fourth part, 3 for fewer than four parts.
  virtual STAT validate() const;

  // The text read as four dotted parts, the first in the most significant byte, each part
  // taken modulo 256. Checks nothing: a text with fewer than three "." gives 0.
  std::uint32_t as_uint32() const;
  // Replaces the text by the dotted-decimal form of value, as "192.168.1.0".
  void set_from_uint32(std::uint32_t value);

 protected:
  // The separator of dotted parts, shared by both conversions.
  static constexpr WCHAR kSeparator = _T('.');
};
