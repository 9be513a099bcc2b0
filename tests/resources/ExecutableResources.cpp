/*
 * Keeps one process-wide view of a resource image that the exported function hands out and the
 * guard swaps, and builds such images as little-endian records in a byte vector.
 */
#include "tests/resources/ExecutableResources.h"

#include "platform/extras/ModuleExports.h"
#include "platform/extras/ResourceImage.h"

namespace {

// Borrowed bytes; null and 0 until a guard is constructed.
SendrelResourceBytes installed{nullptr, 0};

void AppendWord(std::vector<BYTE>& image, WORD value) {
  // Low byte first: 0x1030 is stored as 30 10.
  image.push_back(static_cast<BYTE>(value & 0xFF));
  image.push_back(static_cast<BYTE>(value >> 8));
}

void AppendDword(std::vector<BYTE>& image, DWORD value) {
  AppendWord(image, static_cast<WORD>(value & 0xFFFF));
  AppendWord(image, static_cast<WORD>(value >> 16));
}

}  // namespace

extern "C" SENDREL_EXPORT SendrelResourceBytes SendrelResourceImage() { return installed; }

namespace restest {

// previous_ is saved before installed is overwritten, so nested guards must end in reverse order.
ExecutableResources::ExecutableResources(std::span<const BYTE> image)
    : previous_(installed.data, installed.size) {
  installed = {image.data(), static_cast<DWORD>(image.size())};
}

ExecutableResources::~ExecutableResources() {
  installed = {previous_.data(), static_cast<DWORD>(previous_.size())};
}

void AppendRecord(std::vector<BYTE>& image, WORD type, WORD name, std::span<const BYTE> data,
                  WORD language) {
  // The size leaves out the padding: 3 data bytes record 3, then one zero follows. `data` must not
  // point into `image`, which may reallocate here.
  AppendDword(image, static_cast<DWORD>(data.size()));
  AppendDword(image, 32);  // header size with both names numbered
  // 0xFFFF marks a number where a string could stand.
  AppendWord(image, 0xFFFF);
  AppendWord(image, type);
  AppendWord(image, 0xFFFF);
  AppendWord(image, name);
  AppendDword(image, 0);      // data version
  AppendWord(image, 0x1030);  // memory flags
  AppendWord(image, language);
  AppendDword(image, 0);  // version
  AppendDword(image, 0);  // characteristics
  image.insert(image.end(), data.begin(), data.end());
  while (image.size() % 4 != 0) image.push_back(0);
}

std::vector<BYTE> EmptyImage() {
  std::vector<BYTE> image;
  AppendRecord(image, 0, 0, {}, 0);
  return image;
}

}  // namespace restest
