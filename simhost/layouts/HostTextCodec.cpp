/*
 * Converts between UTF-8 and host bytes by way of UTF-16, the form ICU's converters work from.
 * Open is the only way to a codec: it checks the CCSID, opens the converter and lets the
 * constructor encode one blank, which AppendField uses both as padding and as the width of a
 * character. Encode and Decode share that one converter and its state, so calls on the same codec
 * must not overlap. A failed conversion gives an empty result, not an error, and AppendField then
 * writes a field of blanks only.
 */
#include "simhost/layouts/HostTextCodec.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/extras/TextEdges.h"

namespace simhost {
namespace {

// The CCSIDs the host offers as text CCSIDs: the common EBCDIC country pages, their euro
// variants, and the two UTF-16 CCSIDs.
constexpr std::array kKnownCcsids = {37,   273,  277,  278,  280,  284,  285,  297,  500,
                                     871,  1047, 1140, 1141, 1142, 1143, 1144, 1145, 1146,
                                     1147, 1148, 1149, 1200, 13488};

bool IsUtf16Ccsid(int ccsid) { return ccsid == 1200 || ccsid == 13488; }

// CCSID 37 gives "ibm-37". The explicit BE in the UTF-16 name fixes the byte order and keeps ICU
// from writing a byte order mark, which would otherwise end up in the encoded blank and every
// field.
std::string ConverterName(int ccsid) {
  return IsUtf16Ccsid(ccsid) ? std::string("UTF-16BE") : "ibm-" + std::to_string(ccsid);
}

}  // namespace

void HostTextCodec::CloseConverter::operator()(UConverter* converter) const {
  ucnv_close(converter);
}

bool HostTextCodec::IsKnownCcsid(int ccsid) {
  return std::find(kKnownCcsids.begin(), kKnownCcsids.end(), ccsid) != kKnownCcsids.end();
}

// The span points at a constant with static lifetime, so callers may keep it.
std::span<const int> HostTextCodec::KnownCcsids() { return kKnownCcsids; }

std::unique_ptr<HostTextCodec> HostTextCodec::Open(int ccsid) {
  // Checked before ICU is asked, since ICU also has converters for CCSIDs the host does not offer.
  if (!IsKnownCcsid(ccsid)) return nullptr;
  UErrorCode error = U_ZERO_ERROR;
  std::unique_ptr<UConverter, CloseConverter> converter(
      ucnv_open(ConverterName(ccsid).c_str(), &error));
  if (U_FAILURE(error) || converter == nullptr) return nullptr;
  // std::make_unique cannot reach the private constructor, hence the plain new.
  return std::unique_ptr<HostTextCodec>(new HostTextCodec(ccsid, std::move(converter)));
}

HostTextCodec::HostTextCodec(int ccsid, std::unique_ptr<UConverter, CloseConverter> converter)
    : ccsid_(ccsid), converter_(std::move(converter)) {
  // Needs converter_, which the initializer list has already set. The result is one byte for an
  // EBCDIC CCSID and two (00 20) for UTF-16; AppendField divides by its size, so it must not be
  // empty.
  blank_ = Encode(" ");
}

HostTextCodec::~HostTextCodec() = default;

std::vector<std::uint8_t> HostTextCodec::Encode(std::string_view text) {
  const win32::WideString wide = win32::Utf8ToUtf16(text);
  // Four bytes per UTF-16 unit is more than these CCSIDs need. The extra four leave room for ICU's
  // terminator and keep the buffer non-empty for an empty text.
  std::vector<std::uint8_t> bytes(wide.size() * 4 + 4);
  ucnv_reset(converter_.get());
  UErrorCode error = U_ZERO_ERROR;
  int32_t length = ucnv_fromUChars(converter_.get(), reinterpret_cast<char*>(bytes.data()),
                                   static_cast<int32_t>(bytes.size()),
                                   win32::AsUChars(wide.data()),
                                   static_cast<int32_t>(wide.size()), &error);
  // On overflow ICU returns the length it would have needed, so the length counts only after
  // success.
  bytes.resize(U_SUCCESS(error) || error == U_STRING_NOT_TERMINATED_WARNING
                   ? static_cast<std::size_t>(length)
                   : 0);
  return bytes;
}

void HostTextCodec::AppendField(std::string_view text, std::size_t length,
                                std::vector<std::uint8_t>& out) {
  std::vector<std::uint8_t> bytes = Encode(text);
  if (bytes.size() > length) {
    // Both kinds of host text have characters of one fixed width: 1 byte, or 2 for UTF-16.
    std::size_t width = blank_.size();
    // Rounds the cut down to whole characters: a 15-byte field in UTF-16 keeps 14 bytes of text, a
    // 10-byte field keeps 10.
    bytes.resize(length - length % width);
  }
  out.insert(out.end(), bytes.begin(), bytes.end());
  // Cannot wrap below zero, because the cut above has brought the text down to at most `length`
  // bytes.
  std::size_t padding = length - bytes.size();
  for (std::size_t i = 0; i < padding; ++i) out.push_back(blank_[i % blank_.size()]);
}

std::string HostTextCodec::Decode(std::span<const std::uint8_t> bytes) {
  // A host byte yields at most one UTF-16 unit, so this holds the whole text and a terminator.
  win32::WideString wide(bytes.size() + 2, u'\0');
  ucnv_reset(converter_.get());
  UErrorCode error = U_ZERO_ERROR;
  int32_t length = ucnv_toUChars(converter_.get(), win32::AsUChars(wide.data()),
                                 static_cast<int32_t>(wide.size()),
                                 reinterpret_cast<const char*>(bytes.data()),
                                 static_cast<int32_t>(bytes.size()), &error);
  wide.resize(U_SUCCESS(error) || error == U_STRING_NOT_TERMINATED_WARNING
                  ? static_cast<std::size_t>(length)
                  : 0);
  return win32::Utf16ToUtf8(wide);
}

std::string HostTextCodec::DecodeField(std::span<const std::uint8_t> bytes) {
  std::string text = Decode(bytes);
  // For a field of blanks only, find_last_not_of returns npos; adding 1 wraps to 0 and the whole
  // text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace simhost
