// The component's own formats for the host's CCSID listing (the program kProgram):
// its parameter list, its list information and its entry format CCSD0100. They are
// registered on first use and stay so for the life of the process.
#pragma once

#include <cstdint>

#include "client/programcall/StaticFormat.h"
#include "platform/win32/WinTypes.h"

namespace programcall::ccsidlist {

inline constexpr const WCHAR* kProgram = _T("QSYS/QTQLSTCD");
inline constexpr const WCHAR* kEntryFormatName = _T("CCSD0100");

// Parameters of the listing.
enum Parameter : WORD {
  kReceiver = 0,
  kReceiverLength = 1,
  kListInformation = 2,
  kFormatName = 3,
  kErrorCode = 4,
};

// Fields of the list information.
enum InformationField : WORD {
  kTotalEntries = 0,
  kEntriesReturned = 1,
};

// Fields of a CCSD0100 entry.
enum EntryField : WORD {
  kEntryLength = 0,
  kCcsid = 1,
  kDescriptionDisplacement = 2,
  kDescriptionLength = 3,
  kToDescription = 4,
  kDescription = 5,
  kNextEntry = 6,
};

// The longest entry the host sends: 16 bytes of binaries and a description of up to 60
// characters of two bytes each.
inline constexpr std::uint32_t kMaximumEntryLength = 136;
// The longest description in characters.
inline constexpr DWORD kMaximumDescriptionChars = 60;

const StaticFormat& Parameters();
const StaticFormat& ListInformation();
const StaticFormat& Entry();

}  // namespace programcall::ccsidlist
