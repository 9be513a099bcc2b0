// The generator's (and the table tests') view of one ICU converter of the program-call
// component: it asks how the converter turns given bytes into characters and given characters
// into bytes, both with ICU stopping at what it cannot convert (to tell what is unmappable) and
// with ICU's default substitution (what the component's decoding produces). Build machine only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct UConverter;

namespace programcall::codepages {

// A generator failure naming the CCSID it happened at.
std::runtime_error PageFailure(std::uint32_t ccsid, const std::string& what);

class IcuPageProbe {
 public:
  // Opens the component's converter of a known CCSID; throws when ICU cannot.
  explicit IcuPageProbe(std::uint32_t ccsid);
  ~IcuPageProbe();
  IcuPageProbe(const IcuPageProbe&) = delete;
  IcuPageProbe& operator=(const IcuPageProbe&) = delete;

  std::uint32_t ccsid() const { return ccsid_; }
  const std::string& converterName() const { return name_; }
  // The most bytes one character takes: 1 for a single-byte page.
  int MaxCharSize() const;
  // True for a stateful EBCDIC page, shifting between single and double bytes.
  bool IsMixedEbcdic() const;

  // The characters of bytes, or nothing when ICU stops at them.
  std::optional<std::u16string> DecodeStopping(const std::vector<std::uint8_t>& bytes) const;
  // The characters of bytes with ICU's substitution, as the component decodes.
  std::u16string DecodeSubstituting(const std::vector<std::uint8_t>& bytes) const;
  // The bytes of UTF-16 units, or nothing when ICU stops at them.
  std::optional<std::string> EncodeStopping(std::u16string_view units) const;
  // The texts of more than one code point the page converts as one, from ICU's set of the
  // page's characters.
  std::vector<std::u16string> MultiCharacterTexts() const;

 private:
  struct ConverterCloser {
    void operator()(UConverter* converter) const;
  };
  using Converter = std::unique_ptr<UConverter, ConverterCloser>;

  Converter Open() const;

  std::uint32_t ccsid_;
  std::string name_;
  Converter stopping_;
  Converter substituting_;
};

}  // namespace programcall::codepages
