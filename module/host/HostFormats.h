// The host record formats the module passes to and receives from the host API programs: one
// registered format object per parameter list and per record layout. The tables are constant
// data; the objects are registered with the program-call component when the module is loaded
// and released, in reverse order, when it is unloaded.
#pragma once

#include "client/programcall/PcFormat.h"

namespace hostformats {

// Parameter lists of the host programs.
const PcFormatObject& FileShareParameters();   // "QSYS/QZLSADFS" and "QSYS/QZLSCHFS"
const PcFormatObject& ExtensionList();         // parameter 10 of the file share programs
const PcFormatObject& ExtensionEntrySent();    // one element of the extension list
const PcFormatObject& PrintShareParameters();  // "QSYS/QZLSADPS" and "QSYS/QZLSCHPS"
const PcFormatObject& RemoveShareParameters(); // "QSYS/QZLSRMS"
const PcFormatObject& EndSessionParameters();  // "QSYS/QZLSENSS", session form
const PcFormatObject& EndSessionExpandedParameters();  // "QSYS/QZLSENSS", expanded form
const PcFormatObject& ListSharesParameters();  // "QSYS/QZLSOLST"
const PcFormatObject& ListInformation();       // parameter 2 of "QSYS/QZLSOLST"

// Records received from "QSYS/QZLSOLST".
const PcFormatObject& ZLSL0100();  // share entry
const PcFormatObject& ZLSL0101();  // extended share entry
const PcFormatObject& ExtensionEntryListed();  // extension entry inside a ZLSL0101 entry
const PcFormatObject& ZLSL0200();  // server information
const PcFormatObject& ZLSL0201();  // extended server information

// The constant tables themselves, for the receiver sizing (maximum entry length) and tests.
const PcFormatDescriptor& ZLSL0100Table();
const PcFormatDescriptor& ZLSL0101Table();

}  // namespace hostformats
