/*
 * Hands out one attribute of a listed object in the host's form, padded with blanks to its fixed
 * length and null-terminated. The request is checked in order: the key, the data type, the
 * pointers, then the buffer length. Only the last check reports OL_BUFFER_TOO_SHORT, and by then
 * the needed length has been stored, so a caller can come back with a larger buffer.
 */
#include "client/objectlist/OlListObject.h"

#include <algorithm>

#include "client/objectlist/ObjectList.h"

namespace {

// The attribute's text as the host holds it: blank-padded to its length.
win32::WideString Padded(const win32::WideString& text, DWORD length) {
  // Cuts a longer text and pads a shorter one, so the result has exactly the given length: "PRT01"
  // at length 10 becomes "PRT01" and five blanks.
  win32::WideString padded = text.substr(0, length);
  padded.resize(length, _T(' '));
  return padded;
}

}  // namespace

int OlListObject::attribute(DWORD key, WCHAR* buffer, DWORD bufferLength, DWORD* neededLength,
                            DWORD* dataType, std::string* reason) const {
  const DWORD length = objectlist::AttributeLength(kind, key);
  if (length == 0) {
    *reason = "Objects of list kind " + std::to_string(kind.kind) + " have no attribute " +
              std::to_string(key) + ".";
    return OL_FAILED;
  }
  // The type is optional. When given, it is what the caller will accept on entry and is set to
  // OL_TYPE_TEXT further down, also when the buffer then proves too short.
  if (dataType != nullptr && *dataType != OL_TYPE_TEXT && *dataType != OL_TYPE_ANY) {
    *reason = "Attribute " + std::to_string(key) + " is text (type " +
              std::to_string(OL_TYPE_TEXT) + "), not of type " + std::to_string(*dataType) + ".";
    return OL_FAILED;
  }
  if (buffer == nullptr || neededLength == nullptr) {
    *reason = "An attribute needs a buffer and a word for its needed length.";
    return OL_FAILED;
  }
  if (dataType != nullptr) *dataType = OL_TYPE_TEXT;
  // The last branch can only be the kind's own name key, since any other key had length 0 and was
  // refused above.
  const win32::WideString& text = key == OL_KEY_LIBRARY       ? listed.library
                                  : key == OL_KEY_DESCRIPTION ? listed.description
                                                              : listed.name;
  *neededLength = length + 1;
  // The needed length includes the terminator: 11 for a name, 51 for a description.
  if (bufferLength < *neededLength) {
    // A buffer of length 0 has no room even for the terminator and is not written to.
    if (bufferLength > 0) buffer[0] = _T('\0');
    *reason = "Attribute " + std::to_string(key) + " needs a buffer of " +
              std::to_string(*neededLength) + " characters; the buffer holds " +
              std::to_string(bufferLength) + ".";
    return OL_BUFFER_TOO_SHORT;
  }
  const win32::WideString value = Padded(text, length);
  std::copy(value.begin(), value.end(), buffer);
  buffer[value.size()] = _T('\0');
  return 0;
}
