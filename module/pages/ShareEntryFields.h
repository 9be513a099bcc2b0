// Reading the fields of the current share's entry (CurrentShare.h) as the share pages load
// them: texts into fixed buffers that stay empty when the host sent no such field, binaries
// with a fallback, and qualified names split into object and library.
#pragma once

#include <cstddef>

#include "client/programcall/PcRecord.h"
#include "platform/afx/CString.h"
#include "platform/win32/WinTypes.h"

// Field `field` into the caller's buffer, without trailing blanks; empty when the entry has no
// such text. The whole buffer is the room given, so a text that fills the field fits.
void ReadEntryText(PcRecordBase* entry, WORD field, WCHAR* buffer, std::size_t chars);
template <std::size_t chars>
void ReadEntryText(PcRecordBase* entry, WORD field, WCHAR (&buffer)[chars]) {
  ReadEntryText(entry, field, buffer, chars);
}

LONG ReadEntryBinary(PcRecordBase* entry, WORD field, LONG fallback);

// A qualified name as the host lists it: the object in its first 10 characters, the library
// in the next 10, each without its trailing blanks.
struct QualifiedName {
  CString object;
  CString library;
};
QualifiedName ReadEntryQualifiedName(PcRecordBase* entry, WORD field);
