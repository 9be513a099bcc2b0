// Host text of one CCSID: EBCDIC single-byte CCSIDs (37, 273, 500, ...) through ICU's "ibm-N"
// converters, and the UTF-16 CCSIDs 1200 and 13488 as "UTF-16BE". The host's store keeps
// text as UTF-8; this is where it becomes the bytes of a host text field and back. Characters
// the CCSID cannot show become its substitution character. One codec per thread.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct UConverter;

namespace simhost {

class HostTextCodec {
 public:
  // A codec for the CCSID, or null when the host does not know that CCSID.
  static std::unique_ptr<HostTextCodec> Open(int ccsid);
  // True when Open(ccsid) would give a codec.
  static bool IsKnownCcsid(int ccsid);
  // Every CCSID IsKnownCcsid accepts, ascending.
  static std::span<const int> KnownCcsids();

  ~HostTextCodec();
  HostTextCodec(const HostTextCodec&) = delete;
  HostTextCodec& operator=(const HostTextCodec&) = delete;

  int ccsid() const { return ccsid_; }

  // The host bytes of a UTF-8 text, unpadded.
  std::vector<std::uint8_t> Encode(std::string_view text);
  // Appends a fixed-length text field: the text's host bytes blank-padded to `length`. A text
  // longer than the field is cut at the last whole character that fits; callers check lengths
  // before they store a text, so this only guards the layout.
  void AppendField(std::string_view text, std::size_t length, std::vector<std::uint8_t>& out);
  // The UTF-8 text of host bytes, as they stand.
  std::string Decode(std::span<const std::uint8_t> bytes);
  // The UTF-8 text of a fixed-length field without its trailing blanks.
  std::string DecodeField(std::span<const std::uint8_t> bytes);

 private:
  struct CloseConverter {
    void operator()(UConverter* converter) const;
  };

  HostTextCodec(int ccsid, std::unique_ptr<UConverter, CloseConverter> converter);

  int ccsid_;
  std::unique_ptr<UConverter, CloseConverter> converter_;
  std::vector<std::uint8_t> blank_;  // the host bytes of one blank
};

}  // namespace simhost
