// The per-system settings of the share list loaders, kept in the console's registry key
// "Tarvik Sendrel\<SYSTEM>\": "Records", the number of entries to ask the host for (learnt from
// the last answer), and "Show shares", whether the basic loader loads at all. A system name
// that is no host name (PcSystemName.h) reaches no key: reads give the defaults, writes nothing.
#pragma once

#include "platform/win32/WinTypes.h"

// "Records", or 0 when the key or the value is missing or unreadable.
DWORD ReadRecordsSetting(LPCWSTR system);
// Writes "Records"; a failure is silent, the next load then asks for the default again.
void WriteRecordsSetting(LPCWSTR system, DWORD count);
// "Show shares", or 1 when the key or the value is missing or unreadable.
DWORD ReadShowSharesSetting(LPCWSTR system);
