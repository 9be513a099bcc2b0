// The console's own descriptions of the host's session list program "QSYS/QZLSLSTS": its
// parameter list, the list information beside the receiver, and the entry format ZLSS0100.
// They are the console's, written from the host's layout on their own: the module neither
// knows this program nor shares its format descriptors. The 8-byte session identifier is
// read as two big-endian binaries, its high and its low half, since the component hands out
// binaries and texts, not raw bytes.
#pragma once

#include "client/programcall/StaticFormat.h"
#include "platform/win32/WinTypes.h"

namespace sessionformats {

inline constexpr const WCHAR* kProgram = _T("QSYS/QZLSLSTS");
inline constexpr const WCHAR* kEntryFormatName = _T("ZLSS0100");

enum ListSessionsParameter : WORD {
  kReceiver = 0,
  kReceiverLength = 1,
  kListInformation = 2,
  kFormatName = 3,
  kErrorCode = 4,
};

enum ListInformationField : WORD {
  kTotalEntries = 0,
  kEntriesReturned = 1,
};

enum SessionEntryField : WORD {
  kEntryLength = 0,
  kIdentifierHigh = 1,
  kIdentifierLow = 2,
  kOpenFiles = 3,
  kStarted = 4,  // "CYYMMDDHHMMSS"
  kUser = 5,
  kWorkstationName = 6,
  kAddressDisplacement = 7,
  kAddressLength = 8,
  kGoToAddress = 9,
  kAddress = 10,
  kNextEntry = 11,
};

// The longest entry the host writes: 62 bytes of fields and an address of 50.
inline constexpr DWORD kMaximumEntryLength = 112;
// The widest text of an entry, in bytes of UTF-16 with its terminator.
inline constexpr DWORD kTextBufferBytes = (50 + 1) * sizeof(WCHAR);

const programcall::StaticFormat& ListSessionsParameters();
const programcall::StaticFormat& ListInformation();
const programcall::StaticFormat& SessionEntry();

}  // namespace sessionformats
