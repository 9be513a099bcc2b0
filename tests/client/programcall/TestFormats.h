// The formats the component's tests call with, each a small stand-in of a real host layout:
// a parameter list touching every kind that is sent, a list call with a receiver and list
// information, and a list entry chained by entry length with a path at a displacement and a
// linked array of extensions. They are registered once per test program.
#pragma once

#include "client/programcall/PcFormat.h"

namespace pctest {

// Parameters of a "change" call:
//   0 text 10 in           share name
//   1 pointer, link 2, in  path bytes
//   2 binary in            path length
//   3 bytes 8 in           session identifier
//   4 binary in, 050100    CCSID
//   5 record in, 040400    extension list (ExtensionList)
//   6 binary in/out        error code
const PcFormatObject& ChangeParameters();
// Extension list: 0 record array of ExtensionSent, link 1; 1 binary count.
const PcFormatObject& ExtensionList();
// Extension as sent: 0 binary length in bytes; 1 bytes 4.
const PcFormatObject& ExtensionSent();

// Parameters of a list call:
//   0 record array out (entries given at run time)  receiver
//   1 binary in                                     receiver length
//   2 record out (ListInformation)                  list information
//   3 text 8 in                                     format name
//   4 binary in/out                                 error code
const PcFormatObject& ListParameters();
// List information: 0 binary total; 1 binary returned; 2 text 1 complete; 3 kind 8, length 3.
const PcFormatObject& ListInformation();

// List entry (maximum entry length 200):
//   0 binary entry length          6 text 1, from 050100, flag
//   1 text 4 name                  7 displacement, link 2      go to the path
//   2 binary path displacement     8 varying text, link 3      path
//   3 binary path length           9 displacement, link 4      go to the extensions
//   4 binary ext displacement     10 record array, link 5      extensions
//   5 binary ext count            11 displacement, option 16, link 0: next entry
// each extension as listed: 0 binary length in bytes; 1 text 4, link 0.
const PcFormatObject& ListEntry();
const PcFormatDescriptor& ListEntryTable();

// A fixed-size record without maximum entry length: 0 binary; 1 text 6; 2 text 2 from 050200.
const PcFormatObject& ServerRecord();

}  // namespace pctest
