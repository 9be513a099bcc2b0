/*
 * Builds the dialog font from two registry settings. Face and size fall back separately, so a bad
 * size does not discard a good face.
 */
#include "client/core/CoreDialogFont.h"

#include "client/core/CoreUserSettings.h"

namespace {

constexpr DWORD kScreenDpi = 96;
constexpr DWORD kPointsPerInch = 72;
constexpr DWORD kLargestPoints = 72;

win32::WideString DialogFace() {
  // LF_FACESIZE counts the terminator, so a face of exactly that length is already too long.
  auto face = clientcore::ReadConsoleText(kDisplaySettingsKey, kDialogFontValue);
  if (!face || face->empty() || face->size() >= LF_FACESIZE) return kDefaultDialogFontFace;
  return *face;
}

DWORD DialogPoints() {
  auto points = clientcore::ReadConsoleDword(kDisplaySettingsKey, kDialogFontSizeValue);
  if (!points || *points == 0 || *points > kLargestPoints) return kDefaultDialogFontPoints;
  return *points;
}

}  // namespace

LONG CoreFontHeightForPoints(DWORD points) {
  // Adding half the divisor rounds to nearest: 8 points give (768 + 36) / 72 = 11, returned as
  // -11.
  return -static_cast<LONG>((points * kScreenDpi + kPointsPerInch / 2) / kPointsPerInch);
}

int CoreGetConsoleDialogFont(LOGFONTW* font) {
  if (font == nullptr) return 1;
  *font = LOGFONTW{};
  win32::WideCopy(font->lfFaceName, LF_FACESIZE, DialogFace());
  font->lfHeight = CoreFontHeightForPoints(DialogPoints());
  font->lfWeight = FW_NORMAL;
  font->lfCharSet = DEFAULT_CHARSET;
  return 0;
}
