// The host's text encodings. A CCSID names how a host system stores text: EBCDIC code pages
// such as 37, 273, 500 and 1047, UTF-16 big-endian (1200, 13488), UTF-16 little-endian (1202)
// and a few PC code pages. Each known CCSID names an ICU converter. On Linux host text is
// converted through it in both directions; the Windows build, which has no ICU, converts
// through tables generated from those converters at build time and answers alike.
//
// Converters keep state between calls, so each thread has its own set: a HostCodepage is used
// only on the thread that obtained it, and lives as long as that thread.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/extras/TextEdges.h"

namespace programcall {

class HostCodepage {
 public:
  // True for the CCSIDs the component knows (whether or not a converter was opened yet).
  static bool IsKnown(std::uint32_t ccsid);

  // Every CCSID the component knows, ascending.
  static std::vector<std::uint32_t> KnownCcsids();

  // The name of the ICU converter a known CCSID converts through, or null for an unknown one.
  // The build's conversion tables are generated from, and checked against, these converters.
  static const char* ConverterName(std::uint32_t ccsid);

  // The code page of a known CCSID for the calling thread, or null when the CCSID is unknown
  // or its converter cannot be opened.
  static HostCodepage* ForCcsid(std::uint32_t ccsid);

  // True for the CCSIDs requests can be encoded in: known ones whose code page writes a blank,
  // and so the names and values of a request, in one byte. Fixed host text fields count one
  // byte per character; a code page of two-byte characters (UTF-16) cannot fill them.
  static bool EncodesRequests(std::uint32_t ccsid);

  // Every CCSID EncodesRequests accepts, ascending.
  static std::vector<std::uint32_t> RequestCcsids();

  ~HostCodepage();
  HostCodepage(const HostCodepage&) = delete;
  HostCodepage& operator=(const HostCodepage&) = delete;

  std::uint32_t ccsid() const { return ccsid_; }

  // Appends the host form of text to out. Returns false, leaving out as it was, when a
  // character has no form in this CCSID.
  bool Encode(win32::WideStringView text, std::vector<std::uint8_t>& out);

  // Appends the UTF-16 form of host bytes to out; bytes without a mapping become the
  // substitution character ICU writes for them, ill-formed Unicode forms included.
  void Decode(std::span<const std::uint8_t> bytes, win32::WideString& out);

  // The host form of one blank, which pads fixed text fields (0x40 in EBCDIC, 00 20 in UTF-16
  // big-endian).
  const std::vector<std::uint8_t>& blank() const { return blank_; }

 private:
  // The conversion of one CCSID, which each platform defines for itself: ICU's converter on
  // Linux, the generated tables on Windows.
  struct Converter;
  struct ConverterCloser {
    void operator()(Converter* converter) const;
  };
  using ConverterHandle = std::unique_ptr<Converter, ConverterCloser>;

  // The converter of a known CCSID, or null when the platform cannot convert it.
  static ConverterHandle OpenConverter(std::uint32_t ccsid, const char* converterName);

  HostCodepage(std::uint32_t ccsid, ConverterHandle converter);

  std::uint32_t ccsid_;
  ConverterHandle converter_;
  std::vector<std::uint8_t> blank_;
};

}  // namespace programcall
