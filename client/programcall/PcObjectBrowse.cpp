/*
 * Holds a picked object as one fixed-column text, so a reader finds the library at a constant
 * offset whatever the name's length; an empty text means no pick.
 */
#include "client/programcall/PcObjectBrowse.h"

#include <new>

#include "client/programcall/TextBuffer.h"

namespace {

bool FitsName(win32::WideStringView name) {
  return !name.empty() && name.size() <= PC_BROWSE_NAME_CHARS;
}

}  // namespace

bool PcObjectBrowseRequest::pick(win32::WideStringView name, win32::WideStringView library) {
  if (!FitsName(name) || !FitsName(library)) return false;
  // QPRINT and QGPL give QPRINT, four blanks, the slash, then QGPL from index 11. Building the
  // text aside keeps the old pick if memory runs out.
  win32::WideString text(name);
  text.resize(PC_BROWSE_NAME_CHARS, _T(' '));
  text += _T('/');
  text += library;
  text_ = std::move(text);
  return true;
}

PcObjectBrowseRequest* PcCreateObjectBrowseRequest() {
  return new (std::nothrow) PcObjectBrowseRequest();
}

int PcGetObjectBrowseText(const PcObjectBrowseRequest* request, WCHAR* buffer,
                          DWORD bufferBytes) {
  const bool picked = request != nullptr && request->picked();
  const win32::WideString none;
  const bool copied =
      programcall::CopyToBuffer(picked ? request->text() : none, buffer, bufferBytes);
  return picked && copied ? 0 : 1;
}

void PcClearObjectBrowseRequest(PcObjectBrowseRequest* request) {
  if (request != nullptr) request->clear();
}

void PcDeleteObjectBrowseRequest(PcObjectBrowseRequest* request) { delete request; }
