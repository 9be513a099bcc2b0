// The host record formats the module passes to and receives from the host API programs: one
// static format per parameter list and per record layout, registered with the program-call
// component when the module is loaded and released, in reverse order, when it is unloaded.
// Beside them, the names of their fields (0-based indices as the record operations take
// them), and the lengths the module's own code depends on. The constant tables in
// HostFormats.cpp are checked against these names at compile time, so every reader and writer
// uses them instead of numbers.
#pragma once

#include "client/programcall/StaticFormat.h"
#include "platform/win32/WinTypes.h"

namespace hostformats {

using programcall::StaticFormat;

// --- Parameter lists ------------------------------------------------------------------------

// "QSYS/QZLSADFS" and "QSYS/QZLSCHFS"; hosts below 040400 take the first eight.
struct FileShareParameter {
  static constexpr WORD kShareName = 0;
  static constexpr WORD kPathName = 1;  // pointer to UTF-16 big-endian text
  static constexpr WORD kPathLength = 2;
  static constexpr WORD kPathCcsid = 3;
  static constexpr WORD kDescription = 4;
  static constexpr WORD kPermission = 5;
  static constexpr WORD kMaximumUsers = 6;
  static constexpr WORD kErrorCode = 7;
  static constexpr WORD kConversionCcsid = 8;
  static constexpr WORD kConversionSetting = 9;
  static constexpr WORD kExtensionList = 10;
  static constexpr WORD kExtensionCount = 11;
  static constexpr WORD kCount = 12;
};

// The record of the file share programs' extension list parameter.
struct ExtensionListField {
  static constexpr WORD kEntries = 0;
  static constexpr WORD kEntryCount = 1;
};

// One element of the extension list as it is sent.
struct ExtensionEntrySentField {
  static constexpr WORD kTextLength = 0;  // bytes used of the text
  static constexpr WORD kText = 1;        // UTF-16 big-endian, zero-padded
  static constexpr WORD kTextBytes = 46;
};

// "QSYS/QZLSADPS" and "QSYS/QZLSCHPS"; hosts below 050100 take the first seven.
struct PrintShareParameter {
  static constexpr WORD kShareName = 0;
  static constexpr WORD kOutputQueue = 1;
  static constexpr WORD kDescription = 2;
  static constexpr WORD kPrintType = 3;
  static constexpr WORD kPrinterText = 4;
  static constexpr WORD kErrorCode = 5;
  static constexpr WORD kPrinterFile = 6;
  static constexpr WORD kPublished = 7;  // "1" or "0"
  static constexpr WORD kCount = 8;
};

// "QSYS/QZLSRMS".
struct RemoveShareParameter {
  static constexpr WORD kShareName = 0;
  static constexpr WORD kErrorCode = 1;
  static constexpr WORD kCount = 2;
};

// "QSYS/QZLSENSS" in its session form.
struct EndSessionParameter {
  static constexpr WORD kSelector = 0;
  static constexpr WORD kErrorCode = 1;
  static constexpr WORD kSessionId = 2;
  static constexpr WORD kSessionIdBytes = 8;
  static constexpr WORD kCount = 3;
};

// "QSYS/QZLSENSS" in its expanded form, which names a workstation address.
struct EndSessionExpandedParameter {
  static constexpr WORD kSelector = 0;  // "*EXPANDED"
  static constexpr WORD kErrorCode = 1;
  static constexpr WORD kAddress = 2;
  static constexpr WORD kAddressLength = 50;
  static constexpr WORD kCount = 3;
};

// "QSYS/QZLSOLST"; hosts below 040400 take the first six, below 050100 the first seven.
struct ListSharesParameter {
  static constexpr WORD kReceiver = 0;
  static constexpr WORD kReceiverLength = 1;
  static constexpr WORD kListInformation = 2;
  static constexpr WORD kFormatName = 3;
  static constexpr WORD kQualifier = 4;
  static constexpr WORD kErrorCode = 5;
  static constexpr WORD kShareKind = 6;  // "*ALL"
  static constexpr WORD kReserved = 7;   // never set
  static constexpr WORD kCount = 8;
};

// The list information of "QSYS/QZLSOLST".
struct ListInformationField {
  static constexpr WORD kTotalEntries = 0;
  static constexpr WORD kEntriesReturned = 1;
  static constexpr WORD kInformationComplete = 4;  // "C" when the list is complete
  static constexpr WORD kCount = 8;
};

// --- Records received from "QSYS/QZLSOLST" ----------------------------------------------------

// Fields 0 to 11, alike in both share entry formats.
struct ShareEntryField {
  static constexpr WORD kEntryLength = 0;
  static constexpr WORD kShareName = 1;
  static constexpr WORD kDeviceType = 2;  // 0 = file share, otherwise print share
  static constexpr WORD kPermission = 3;
  static constexpr WORD kMaximumUsers = 4;
  static constexpr WORD kPrintType = 6;
  static constexpr WORD kPathDisplacement = 7;
  static constexpr WORD kPathLength = 8;
  static constexpr WORD kOutputQueue = 9;  // queue name in 10 characters, then the library
  static constexpr WORD kPrinterText = 10;
  static constexpr WORD kDescription = 11;
};

struct ZLSL0100Field : ShareEntryField {
  static constexpr WORD kGoToPath = 12;
  static constexpr WORD kPathName = 13;
  static constexpr WORD kNextEntry = 14;
  static constexpr WORD kCount = 15;
  static constexpr DWORD kMaximumEntryLength = 1188;
};

struct ZLSL0101Field : ShareEntryField {
  static constexpr WORD kPrinterFile = 12;  // file name in 10 characters, then the library
  static constexpr WORD kConversionCcsid = 13;
  static constexpr WORD kExtensionDisplacement = 14;
  static constexpr WORD kExtensionCount = 15;
  static constexpr WORD kConversionSetting = 16;  // "0", "1" or "2"
  static constexpr WORD kPublished = 17;          // "1" = yes
  static constexpr WORD kGoToPath = 18;
  static constexpr WORD kPathName = 19;
  static constexpr WORD kGoToExtensions = 20;
  static constexpr WORD kExtensions = 21;
  static constexpr WORD kNextEntry = 22;
  static constexpr WORD kCount = 23;
  static constexpr DWORD kMaximumEntryLength = 6222;
};

// An extension entry inside a ZLSL0101 entry.
struct ExtensionEntryListedField {
  static constexpr WORD kTextLength = 0;
  static constexpr WORD kText = 1;
  static constexpr WORD kTextBytes = 46;
};

// The server information; one entry.
struct ZLSL0200Field {
  static constexpr WORD kServerName = 14;
  static constexpr WORD kCount = 26;
};

// Fields 0 to 25 as in ZLSL0200, then the extended server information.
struct ZLSL0201Field : ZLSL0200Field {
  static constexpr WORD kReachedBySystemName = 26;    // "1" = yes
  static constexpr WORD kNetworkAuthentication = 28;  // "1" or "2" when in use
  static constexpr WORD kCount = 32;
};

// --- The registered formats -------------------------------------------------------------------

const StaticFormat& FileShareParameters();   // "QSYS/QZLSADFS" and "QSYS/QZLSCHFS"
const StaticFormat& ExtensionList();         // the file share programs' extension list
const StaticFormat& ExtensionEntrySent();    // one element of the extension list
const StaticFormat& PrintShareParameters();  // "QSYS/QZLSADPS" and "QSYS/QZLSCHPS"
const StaticFormat& RemoveShareParameters(); // "QSYS/QZLSRMS"
const StaticFormat& EndSessionParameters();  // "QSYS/QZLSENSS", session form
const StaticFormat& EndSessionExpandedParameters();  // "QSYS/QZLSENSS", expanded form
const StaticFormat& ListSharesParameters();  // "QSYS/QZLSOLST"
const StaticFormat& ListInformation();       // the list information of "QSYS/QZLSOLST"

// Entry formats of "QSYS/QZLSOLST"; each one's name is the format name the program is sent.
const StaticFormat& ZLSL0100();              // share entry
const StaticFormat& ZLSL0101();              // extended share entry
const StaticFormat& ZLSL0200();              // server information
const StaticFormat& ZLSL0201();              // extended server information

}  // namespace hostformats
