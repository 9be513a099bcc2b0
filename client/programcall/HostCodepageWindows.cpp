// Host text on Windows, which has no ICU and only a few EBCDIC code pages of its own: the
// EBCDIC and PC pages convert through the tables generated from the component's ICU
// converters, the Unicode forms in plain code written to answer as those converters do.
// Standard C++ only, so the Linux tests build this file too and hold it to ICU's answers.
#include <string>
#include <string_view>

#include "client/programcall/HostCodepage.h"
#include "client/programcall/codepages/CodepageTable.h"
#include "client/programcall/codepages/MixedCodepageTable.h"
#include "client/programcall/codepages/Utf16Form.h"

namespace programcall {
namespace {

enum class ConversionKind { kSingleByteTable, kMixedTable, kUtf8, kUtf16 };

std::u16string_view Units(win32::WideStringView text) {
  return {win32::AsUChars(text.data()), text.size()};
}

}  // namespace

struct HostCodepage::Converter {
  ConversionKind kind;
  const codepages::CodepageTable* singleByte = nullptr;
  const codepages::MixedCodepageTable* mixed = nullptr;
  codepages::ByteOrder order = codepages::ByteOrder::kBigEndian;
};

void HostCodepage::ConverterCloser::operator()(Converter* converter) const { delete converter; }

// The Unicode forms are told by the converter the CCSID names, the pages by their tables.
HostCodepage::ConverterHandle HostCodepage::OpenConverter(std::uint32_t ccsid,
                                                          const char* converterName) {
  const std::string_view name(converterName);
  if (name == "UTF-8") return ConverterHandle(new Converter{ConversionKind::kUtf8});
  if (name == "UTF-16BE" || name == "UTF-16LE") {
    const auto order = name == "UTF-16BE" ? codepages::ByteOrder::kBigEndian
                                          : codepages::ByteOrder::kLittleEndian;
    return ConverterHandle(new Converter{ConversionKind::kUtf16, nullptr, nullptr, order});
  }
  if (const codepages::CodepageTable* table = codepages::FindCodepageTable(ccsid)) {
    return ConverterHandle(new Converter{ConversionKind::kSingleByteTable, table});
  }
  if (const codepages::MixedCodepageTable* table = codepages::FindMixedCodepageTable(ccsid)) {
    return ConverterHandle(new Converter{ConversionKind::kMixedTable, nullptr, table});
  }
  return nullptr;
}

bool HostCodepage::Encode(win32::WideStringView text, std::vector<std::uint8_t>& out) {
  switch (converter_->kind) {
    case ConversionKind::kSingleByteTable:
      return converter_->singleByte->Encode(Units(text), out);
    case ConversionKind::kMixedTable:
      return converter_->mixed->Encode(Units(text), out);
    case ConversionKind::kUtf16:
      return codepages::EncodeUtf16(Units(text), converter_->order, out);
    case ConversionKind::kUtf8: {
      const std::optional<std::string> bytes = win32::Utf16ToUtf8Strict(text);
      if (!bytes) return false;
      out.insert(out.end(), bytes->begin(), bytes->end());
      return true;
    }
  }
  return false;
}

void HostCodepage::Decode(std::span<const std::uint8_t> bytes, win32::WideString& out) {
  switch (converter_->kind) {
    case ConversionKind::kSingleByteTable:
      converter_->singleByte->Decode(bytes, out);
      return;
    case ConversionKind::kMixedTable:
      converter_->mixed->Decode(bytes, out);
      return;
    case ConversionKind::kUtf16:
      codepages::DecodeUtf16(bytes, converter_->order, out);
      return;
    case ConversionKind::kUtf8:
      out += win32::Utf8ToUtf16(
          std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
      return;
  }
}

}  // namespace programcall
