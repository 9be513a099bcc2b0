/*
 * Implements a reference-counted object whose count starts at one, the reference that Create hands
 * to its caller. QueryInterface adds a reference through AddRef, and the Release that brings the
 * count to zero deletes the object. The two call counters only record traffic and play no part in
 * its lifetime.
 */
#include "client/console/ConsoleDataObject.h"

#include <new>
#include <utility>

const IID IID_IConsoleItemData = {0x6B1C4E20, 0x3A9D, 0x4F57,
                                  {0x9E, 0x0B, 0x52, 0xD1, 0xA7, 0xC3, 0xF8, 0x10}};

ConsoleDataObject* ConsoleDataObject::Create(LPCWSTR systemText) {
  try {
    return new ConsoleDataObject(win32::WideString(win32::WideView(systemText)));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

ConsoleDataObject::ConsoleDataObject(win32::WideString systemText)
    : systemText_(std::move(systemText)) {}

HRESULT ConsoleDataObject::QueryInterface(REFIID riid, void** object) {
  if (object == nullptr) return E_POINTER;
  if (IsEqualIID(riid, IID_IUnknown)) {
    *object = static_cast<IUnknown*>(this);
  } else if (IsEqualIID(riid, IID_IConsoleItemData)) {
    *object = static_cast<IConsoleItemData*>(this);
  } else {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

ULONG ConsoleDataObject::AddRef() {
  ++addRefCalls_;
  return ++references_;
}

ULONG ConsoleDataObject::Release() {
  ++releaseCalls_;
  // Kept in a local because no member may be read after delete this.
  const ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT ConsoleDataObject::GetSystemText(LPWSTR buffer, UINT bufferChars, UINT* length) {
  if (length == nullptr) return E_POINTER;
  *length = static_cast<UINT>(systemText_.size());
  // The length is already written, so a null buffer can be used to ask for it. A text of 3
  // characters needs a bufferChars of at least 4.
  if (buffer == nullptr || bufferChars <= systemText_.size()) return E_NOT_SUFFICIENT_BUFFER;
  win32::WideCopy(buffer, bufferChars, systemText_);
  return S_OK;
}
