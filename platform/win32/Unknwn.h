// The component object basics the system uses: interface identifiers (GUID, IID, REFIID), the
// result codes of interface calls (HRESULT) and IUnknown, the root every interface derives
// from. An object answers QueryInterface for the interfaces it implements and lives as long as
// references are held on it (AddRef, Release).
#pragma once

#include <cstring>

#include "platform/win32/WinTypes.h"

// The calling convention of interface methods; x86-64 has only one.
#define STDMETHODCALLTYPE

struct GUID {
  DWORD Data1;
  WORD Data2;
  WORD Data3;
  BYTE Data4[8];
};
using IID = GUID;
using REFIID = const IID&;
using REFGUID = const GUID&;

inline bool operator==(REFGUID a, REFGUID b) { return std::memcmp(&a, &b, sizeof(GUID)) == 0; }
inline bool operator!=(REFGUID a, REFGUID b) { return !(a == b); }

inline BOOL IsEqualGUID(REFGUID a, REFGUID b) { return a == b ? TRUE : FALSE; }
inline BOOL IsEqualIID(REFIID a, REFIID b) { return IsEqualGUID(a, b); }

// The result of an interface call: bit 31 set is a failure.
using HRESULT = LONG;

#define SUCCEEDED(hr) (static_cast<HRESULT>(hr) >= 0)
#define FAILED(hr) (static_cast<HRESULT>(hr) < 0)

#define S_OK (static_cast<HRESULT>(0x00000000L))
#define S_FALSE (static_cast<HRESULT>(0x00000001L))
#define E_NOINTERFACE (static_cast<HRESULT>(0x80004002L))
#define E_POINTER (static_cast<HRESULT>(0x80004003L))
#define E_FAIL (static_cast<HRESULT>(0x80004005L))
#define E_OUTOFMEMORY (static_cast<HRESULT>(0x8007000EL))
#define E_INVALIDARG (static_cast<HRESULT>(0x80070057L))
#define E_NOT_SUFFICIENT_BUFFER (static_cast<HRESULT>(0x8007007AL))

// {00000000-0000-0000-C000-000000000046}
inline constexpr IID IID_IUnknown = {0x00000000, 0x0000, 0x0000,
                                     {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

struct IUnknown {
  // Stores in *object the interface asked for, with a reference added, and answers S_OK; null
  // and E_NOINTERFACE when the object does not implement it; E_POINTER for a null object.
  virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) = 0;
  // Adds a reference; returns the new count (for diagnostics only).
  virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
  // Drops a reference and destroys the object with the last one; returns the new count.
  virtual ULONG STDMETHODCALLTYPE Release() = 0;

 protected:
  // Objects are destroyed by their last Release, never through an interface pointer.
  ~IUnknown() = default;
};
using LPUNKNOWN = IUnknown*;
