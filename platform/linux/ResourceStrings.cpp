// LoadStringW over the string tables of a module: RT_STRING blocks of 16 strings, block
// id / 16 + 1 holding string id at place id % 16, each string a WORD length followed by that
// many UTF-16 characters, not terminated. A block may end early; the strings past its end are
// absent, as are empty ones.
#include <algorithm>
#include <span>

#include "platform/linux/ResourceModule.h"
#include "platform/linux/ResourceReader.h"
#include "platform/win32/LastError.h"
#include "platform/win32/Resources.h"

namespace {

constexpr UINT kStringsPerBlock = 16;
constexpr UINT kHighestStringId = 0xFFFF;

// String `place` of a block: its characters, or nothing with the error set.
std::optional<std::span<const WCHAR>> StringInBlock(std::span<const BYTE> block, UINT place) {
  win32::ResourceReader reader(block);
  for (UINT skipped = 0; skipped < place && !reader.atEnd(); ++skipped) {
    reader.Bytes(std::size_t{reader.Word()} * sizeof(WCHAR));
  }
  if (reader.ok() && reader.atEnd()) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return std::nullopt;
  }
  std::span<const BYTE> characters = reader.Bytes(std::size_t{reader.Word()} * sizeof(WCHAR));
  if (!reader.ok()) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return std::nullopt;
  }
  if (characters.empty()) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return std::nullopt;
  }
  // Resource data starts on a DWORD boundary and every string on a WORD one.
  return std::span<const WCHAR>(reinterpret_cast<const WCHAR*>(characters.data()),
                                characters.size() / sizeof(WCHAR));
}

std::optional<std::span<const WCHAR>> FindString(HINSTANCE instance, UINT id) {
  if (id > kHighestStringId) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return std::nullopt;
  }
  DWORD error = 0;
  auto block = win32::FindResourceData(
      instance, *win32::ResourceNameOf(RT_STRING),
      win32::ResourceName::Number(static_cast<WORD>(id / kStringsPerBlock + 1)), &error);
  if (!block) {
    SetLastError(error);
    return std::nullopt;
  }
  return StringInBlock(*block, id % kStringsPerBlock);
}

}  // namespace

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax) {
  if (buffer == nullptr || bufferMax < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  auto text = FindString(instance, id);
  if (!text) return 0;
  if (bufferMax == 0) {
    *reinterpret_cast<LPCWSTR*>(buffer) = text->data();
    return static_cast<int>(text->size());
  }
  std::size_t copied = std::min<std::size_t>(text->size(), static_cast<std::size_t>(bufferMax - 1));
  std::copy_n(text->data(), copied, buffer);
  buffer[copied] = 0;
  return static_cast<int>(copied);
}
