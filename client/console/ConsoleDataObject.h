// The console's data object for one item: a reference-counted object that answers IUnknown and
// IConsoleItemData and carries the item's system text. The console makes one per item and
// hands it to the item's property pages, each of which holds a reference while it exists.
// Beside the current count, the object counts the AddRef and Release calls it received, so a
// caller can tell that a page released exactly what it took. Used from one thread at a time.
#pragma once

#include <atomic>

#include "client/console/ConsoleItemData.h"
#include "platform/extras/TextEdges.h"

class ConsoleDataObject final : public IConsoleItemData {
 public:
  // A new object holding one reference, which the caller owns; null when it cannot be
  // allocated. A null system text is the empty text.
  static ConsoleDataObject* Create(LPCWSTR systemText);

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetSystemText(LPWSTR buffer, UINT bufferChars,
                                          UINT* length) override;

  // References held now, and the AddRef and Release calls received since creation (the
  // reference Create gives is not counted as a call).
  ULONG ReferenceCount() const { return references_.load(); }
  ULONG AddRefCalls() const { return addRefCalls_.load(); }
  ULONG ReleaseCalls() const { return releaseCalls_.load(); }

 private:
  explicit ConsoleDataObject(win32::WideString systemText);
  ~ConsoleDataObject() = default;

  win32::WideString systemText_;
  std::atomic<ULONG> references_{1};
  std::atomic<ULONG> addRefCalls_{0};
  std::atomic<ULONG> releaseCalls_{0};
};
