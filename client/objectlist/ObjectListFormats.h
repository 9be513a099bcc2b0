// The formats of the host's object list program "QSYS/QSROBJLS" as the library sends and
// reads them: its parameter list, the list information beside the receiver, and the entry
// format OBJL0100. Registered with the program-call component when the library is loaded and
// released when it is unloaded. The names are the 0-based field indices the record operations
// take; the tables are checked against them at compile time.
#pragma once

#include "client/programcall/StaticFormat.h"
#include "platform/win32/WinTypes.h"

namespace objectlist {

struct ListObjectsParameter {
  static constexpr WORD kReceiver = 0;
  static constexpr WORD kReceiverLength = 1;
  static constexpr WORD kListInformation = 2;
  static constexpr WORD kFormatName = 3;     // "OBJL0100"
  static constexpr WORD kObjectType = 4;     // "*PRTF" or "*OUTQ"
  static constexpr WORD kLibrary = 5;
  static constexpr WORD kObjectName = 6;
  static constexpr WORD kStartingEntry = 7;  // 1-based
  static constexpr WORD kErrorCode = 8;
  static constexpr WORD kCount = 9;
};

struct ObjectListInformationField {
  static constexpr WORD kTotalEntries = 0;
  static constexpr WORD kEntriesReturned = 1;
  static constexpr WORD kCount = 8;
};

struct OBJL0100Field {
  static constexpr WORD kObjectName = 0;
  static constexpr WORD kLibrary = 1;
  static constexpr WORD kObjectType = 2;
  static constexpr WORD kDescription = 3;
  static constexpr WORD kCount = 4;
  static constexpr WORD kNameLength = 10;
  static constexpr WORD kDescriptionLength = 50;
};

const programcall::StaticFormat& ListObjectsParameters();
const programcall::StaticFormat& ObjectListInformation();
const programcall::StaticFormat& OBJL0100();

}  // namespace objectlist
