/*
 * Asks ICU how one converter maps given bytes and characters. The probe opens the same converter
 * twice: stopping_ gets callbacks that turn unmappable input into an error status, while
 * substituting_ keeps ICU's default callbacks. Both decoding methods run through DecodeWith and
 * differ in the converter they pass and in how they treat a failure: an empty optional for the
 * first, an exception for the second.
 */
#include "client/programcall/codepages/IcuPageProbe.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/uset.h>

#include "client/programcall/HostCodepage.h"

namespace programcall::codepages {
namespace {

// Room for what one probe converts: a few characters, never more than a shifted pair or two.
constexpr int32_t kProbeRoom = 64;

// Runs in the constructor's initializer list, so an unknown CCSID throws before name_ would be
// built from a null pointer.
const char* KnownName(std::uint32_t ccsid) {
  const char* name = HostCodepage::ConverterName(ccsid);
  if (name == nullptr) throw PageFailure(ccsid, "not a CCSID the component knows");
  return name;
}

std::optional<std::u16string> DecodeWith(UConverter* converter,
                                         const std::vector<std::uint8_t>& bytes) {
  UChar units[kProbeRoom];
  UErrorCode status = U_ZERO_ERROR;
  // ucnv_toUChars resets the converter first, so a probe of a mixed page starts in single-byte
  // mode whatever the previous one left behind.
  const int32_t length =
      ucnv_toUChars(converter, units, kProbeRoom, reinterpret_cast<const char*>(bytes.data()),
                    static_cast<int32_t>(bytes.size()), &status);
  // Output longer than kProbeRoom is a failure status too, so it also gives nothing.
  if (U_FAILURE(status)) return std::nullopt;
  return std::u16string(reinterpret_cast<const char16_t*>(units),
                        static_cast<std::size_t>(length));
}

}  // namespace

std::runtime_error PageFailure(std::uint32_t ccsid, const std::string& what) {
  return std::runtime_error("CCSID " + std::to_string(ccsid) + ": " + what);
}

void IcuPageProbe::ConverterCloser::operator()(UConverter* converter) const {
  ucnv_close(converter);
}

// Open reads ccsid_ and name_, so both must stay declared before the two converters: members are
// initialised in declaration order.
IcuPageProbe::IcuPageProbe(std::uint32_t ccsid)
    : ccsid_(ccsid), name_(KnownName(ccsid)), stopping_(Open()), substituting_(Open()) {
  UErrorCode status = U_ZERO_ERROR;
  // Without these callbacks ICU would substitute, and an unmappable byte or character would look
  // like a mapped one.
  ucnv_setToUCallBack(stopping_.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                      &status);
  ucnv_setFromUCallBack(stopping_.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                        &status);
  if (U_FAILURE(status)) throw PageFailure(ccsid, "ICU refuses the stop callbacks");
}

IcuPageProbe::~IcuPageProbe() = default;

IcuPageProbe::Converter IcuPageProbe::Open() const {
  UErrorCode status = U_ZERO_ERROR;
  Converter converter(ucnv_open(name_.c_str(), &status));
  if (U_FAILURE(status) || !converter) {
    throw PageFailure(ccsid_, "ICU cannot open converter " + name_ + ": " + u_errorName(status));
  }
  return converter;
}

int IcuPageProbe::MaxCharSize() const { return ucnv_getMaxCharSize(stopping_.get()); }

bool IcuPageProbe::IsMixedEbcdic() const {
  return ucnv_getType(stopping_.get()) == UCNV_EBCDIC_STATEFUL;
}

std::optional<std::u16string> IcuPageProbe::DecodeStopping(
    const std::vector<std::uint8_t>& bytes) const {
  return DecodeWith(stopping_.get(), bytes);
}

std::u16string IcuPageProbe::DecodeSubstituting(const std::vector<std::uint8_t>& bytes) const {
  std::optional<std::u16string> text = DecodeWith(substituting_.get(), bytes);
  if (!text) throw PageFailure(ccsid_, "ICU fails to decode even with substitution");
  return *text;
}

// An empty string differs from no value: ICU accepted the units but wrote nothing for them. On a
// mixed page the result carries its shift bytes, so one double-byte character takes four bytes.
std::optional<std::string> IcuPageProbe::EncodeStopping(std::u16string_view units) const {
  char bytes[kProbeRoom];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length =
      ucnv_fromUChars(stopping_.get(), bytes, kProbeRoom,
                      reinterpret_cast<const UChar*>(units.data()),
                      static_cast<int32_t>(units.size()), &status);
  if (U_FAILURE(status) && status != U_STRING_NOT_TERMINATED_WARNING) return std::nullopt;
  // Uses ICU's length because the output may contain a zero byte.
  return std::string(bytes, static_cast<std::size_t>(length));
}

std::vector<std::u16string> IcuPageProbe::MultiCharacterTexts() const {
  std::unique_ptr<USet, void (*)(USet*)> set(uset_openEmpty(), uset_close);
  UErrorCode status = U_ZERO_ERROR;
  ucnv_getUnicodeSet(stopping_.get(), set.get(), UCNV_ROUNDTRIP_AND_FALLBACK_SET, &status);
  if (U_FAILURE(status)) throw PageFailure(ccsid_, "ICU has no set of the page's characters");
  std::vector<std::u16string> texts;
  for (int32_t item = 0; item < uset_getItemCount(set.get()); ++item) {
    UChar32 first = 0;
    UChar32 last = 0;
    UChar text[kProbeRoom];
    UErrorCode itemStatus = U_ZERO_ERROR;
    const int32_t length =
        uset_getItem(set.get(), item, &first, &last, text, kProbeRoom, &itemStatus);
    if (U_FAILURE(itemStatus)) throw PageFailure(ccsid_, "a text of the page's set is too long");
    // uset_getItem returns 0 for a range of single code points and the text's length for a string,
    // so ranges are skipped here.
    if (length > 0) {
      texts.emplace_back(reinterpret_cast<const char16_t*>(text),
                         static_cast<std::size_t>(length));
    }
  }
  return texts;
}

}  // namespace programcall::codepages
