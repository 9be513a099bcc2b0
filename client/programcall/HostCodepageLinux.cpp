// Host text through ICU's converters, on Linux where the component links ICU.
#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include "client/programcall/HostCodepage.h"

namespace programcall {

// Owns one ICU converter and closes it exactly once. Copying is deleted because two copies would
// close the same converter.
struct HostCodepage::Converter {
  explicit Converter(UConverter* opened) : icu(opened) {}
  ~Converter() { ucnv_close(icu); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  UConverter* icu;
};

void HostCodepage::ConverterCloser::operator()(Converter* converter) const { delete converter; }

HostCodepage::ConverterHandle HostCodepage::OpenConverter(std::uint32_t /*ccsid*/,
                                                          const char* converterName) {
  UErrorCode status = U_ZERO_ERROR;
  UConverter* opened = ucnv_open(converterName, &status);
  if (U_FAILURE(status) || opened == nullptr) return nullptr;
  // From here the handle owns the converter, so the early return below closes it too.
  ConverterHandle converter(new Converter(opened));
  // A character the host cannot store must fail the call rather than reach it as a guess.
  ucnv_setFromUCallBack(converter->icu, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &status);
  if (U_FAILURE(status)) return nullptr;
  return converter;
}

// ICU writes straight into the grown tail of out, which is then cut to the real length.
// ucnv_fromUChars resets the converter first, so no shift state carries over from an earlier call.
bool HostCodepage::Encode(win32::WideStringView text, std::vector<std::uint8_t>& out) {
  if (text.empty()) return true;
  const std::size_t start = out.size();
  // Room for the converter's largest character per UTF-16 unit plus four bytes to spare: 10 units
  // at one byte each reserve 14.
  const std::size_t room =
      text.size() * static_cast<std::size_t>(ucnv_getMaxCharSize(converter_->icu)) + 4;
  out.resize(start + room);
  UErrorCode status = U_ZERO_ERROR;
  const int32_t written =
      ucnv_fromUChars(converter_->icu, reinterpret_cast<char*>(out.data() + start),
                      static_cast<int32_t>(room), win32::AsUChars(text.data()),
                      static_cast<int32_t>(text.size()), &status);
  if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) {
    // ICU may have written some bytes before it stopped, so cutting back to the old size removes
    // any partial result.
    out.resize(start);
    return false;
  }
  // The written count leaves out the terminator, so this drops both the terminator and the unused
  // room.
  out.resize(start + static_cast<std::size_t>(written));
  return true;
}

// OpenConverter replaces only the callback for encoding, so decoding keeps ICU's default of
// substituting unmapped bytes. If ICU reports a failure, out is left as it was and the caller gets
// no other sign of it.
void HostCodepage::Decode(std::span<const std::uint8_t> bytes, win32::WideString& out) {
  if (bytes.empty()) return;
  const std::size_t start = out.size();
  // Counted in UTF-16 units, not bytes: 5 host bytes reserve 12 units.
  const std::size_t room = bytes.size() * 2 + 2;
  out.resize(start + room);
  UErrorCode status = U_ZERO_ERROR;
  const int32_t written =
      ucnv_toUChars(converter_->icu, win32::AsUChars(out.data() + start),
                    static_cast<int32_t>(room), reinterpret_cast<const char*>(bytes.data()),
                    static_cast<int32_t>(bytes.size()), &status);
  if (U_FAILURE(status)) {
    out.resize(start);
    return;
  }
  out.resize(start + static_cast<std::size_t>(written));
}

}  // namespace programcall
