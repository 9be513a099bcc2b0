/*
 * Builds a dialog template as a growing array of 16-bit words. The constructor writes the header
 * with an item count of 0, then each Add appends one item and raises that count in place, so the
 * template is complete after every call. Field order and widths must match what ReadDialogTemplate
 * expects.
 */
#include "platform/linux/DialogTemplateWriter.h"

#include <cstring>

namespace win32 {

DialogTemplateWriter::DialogTemplateWriter(const Frame& frame, bool extended) : extended_(extended) {
  if (extended_) {
    Word(1);
    Word(0xFFFF);
    Dword(frame.helpId);
    Dword(frame.exStyle);
    Dword(frame.style);
  } else {
    Dword(frame.style);
    Dword(frame.exStyle);
  }
  // Kept as an index because the vector may move its storage as it grows.
  countAt_ = words_.size();
  Word(0);
  for (short value : {frame.x, frame.y, frame.cx, frame.cy}) Word(static_cast<WORD>(value));
  Word(0);  // no menu
  Word(0);  // the dialog class
  Text(frame.title);
  if ((frame.style & DS_SETFONT) != 0) {
    Word(frame.pointSize);
    if (extended_) {
      Word(400);  // FW_NORMAL
      Word(0);  // not italic, default character set
    }
    Text(frame.typeface);
  }
}

void DialogTemplateWriter::Add(const Item& item) {
  AlignToDword();
  if (extended_) {
    Dword(item.helpId);
    Dword(item.exStyle);
    Dword(item.style);
  } else {
    Dword(item.style);
    Dword(item.exStyle);
  }
  for (short value : {item.x, item.y, item.cx, item.cy}) Word(static_cast<WORD>(value));
  if (extended_) {
    Dword(item.id);
  } else {
    // The plain layout cuts the id to 16 bits: 0xFFFFFFFF is stored as 0xFFFF.
    Word(static_cast<WORD>(item.id));
  }
  if (item.classOrdinal != 0) {
    Word(0xFFFF);
    Word(item.classOrdinal);
  } else {
    Text(item.className);
  }
  Text(item.title);
  Word(0);  // no creation data
  ++words_[countAt_];
}

std::vector<BYTE> DialogTemplateWriter::bytes() const {
  std::vector<BYTE> copy(words_.size() * sizeof(WORD));
  std::memcpy(copy.data(), words_.data(), copy.size());
  return copy;
}

void DialogTemplateWriter::Dword(DWORD value) {
  // Low word first, as a little-endian DWORD lies in memory.
  Word(static_cast<WORD>(value & 0xFFFF));
  Word(static_cast<WORD>(value >> 16));
}

void DialogTemplateWriter::Text(std::u16string_view text) {
  for (char16_t c : text) Word(static_cast<WORD>(c));
  Word(0);
}

void DialogTemplateWriter::AlignToDword() {
  // Two words make a DWORD, so an odd count, say 27, gets one word of padding.
  if (words_.size() % 2 != 0) Word(0);
}

}  // namespace win32
