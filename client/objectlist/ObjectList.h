// The host object-list library of the client product: lists of a host system's objects of one
// kind (printer files, output queues), filtered by library and by name, read object by object
// and attribute by attribute. A caller creates a list for a system and kind, prepares it, sets
// its filters, opens it, reads its size and its objects, releases each object, closes the list
// and deletes it. The host builds the list; the library fetches it a page at a time as the
// objects are read.
//
// Every operation answers 0 on success and non-zero on failure; a failure leaves its reason in
// the caller's error handle (client/core/CoreErrorHandle.h), a success clears it. Operations
// that take an error handle accept a null one and then only answer. Handles are used from one
// thread at a time; objects live on after their list is deleted, until they are released.
#pragma once

#include "client/core/CoreErrorHandle.h"
#include "platform/win32/WinTypes.h"

// List kinds.
inline constexpr DWORD OL_KIND_OUTPUT_QUEUES = 1;
inline constexpr DWORD OL_KIND_PRINTER_FILES = 4;

// Attribute keys, the filters' and the objects'.
inline constexpr DWORD OL_KEY_LIBRARY = 91;       // both kinds
inline constexpr DWORD OL_KEY_PRINTER_FILE = 92;  // the name of a printer file
inline constexpr DWORD OL_KEY_OUTPUT_QUEUE = 93;  // the name of an output queue
inline constexpr DWORD OL_KEY_DESCRIPTION = 94;   // both kinds; no filter

// Open modes.
inline constexpr DWORD OL_OPEN_READ = 1;

// Attribute data types: text of the attribute's host length, blank-padded, zero-terminated.
inline constexpr DWORD OL_TYPE_ANY = 0;
inline constexpr DWORD OL_TYPE_TEXT = 3;

// List states OlGetListSize reports.
inline constexpr DWORD OL_LIST_COMPLETE = 1;

// Answers besides 0.
inline constexpr int OL_FAILED = 1;
inline constexpr int OL_BUFFER_TOO_SHORT = 2;

struct OlObjectList;
struct OlListObject;
using OlListHandle = OlObjectList*;
using OlObjectHandle = OlListObject*;

// Makes a list of objects of the kind on the system; *list is null on failure (an unknown
// kind, a name that is no system name). The host is not asked yet.
int OlCreateObjectList(LPCWSTR system, DWORD kind, OlListHandle* list, CoreErrorHandle error);

// Readies the list for its filters: the library filter "*LIBL" and the name filter "*ALL",
// as the host takes them when none is set. A list that is open is closed first.
int OlPrepareObjectList(OlListHandle list, CoreErrorHandle error);

// Sets a filter of a prepared, unopened list: OL_KEY_LIBRARY takes a library, a generic name
// ("PRT*") or "*ALL", "*LIBL", "*CURLIB"; the kind's name key a name, a generic name or
// "*ALL". At most 10 characters; the host judges the value when the list is opened.
int OlSetListFilter(OlListHandle list, DWORD key, LPCWSTR value, CoreErrorHandle error);

// Opens a prepared list (mode OL_OPEN_READ): the host builds it and sends its first page.
// Fails with the host's reason when it refuses the filters (a library it does not know, a
// value it does not take) or cannot be reached.
int OlOpenObjectList(OlListHandle list, DWORD mode, CoreErrorHandle error);

// The number of objects of an open list; *status, when asked for, OL_LIST_COMPLETE.
int OlGetListSize(OlListHandle list, DWORD* count, DWORD* status, CoreErrorHandle error);

// The object at the 0-based index of an open list, fetched from the host when its page is not
// there yet; *object is null on failure. Release it with OlReleaseListObject.
int OlGetListObject(OlListHandle list, DWORD index, OlObjectHandle* object,
                    CoreErrorHandle error);

// Copies an attribute of the object into buffer (bufferLength wide characters), zero-
// terminated. *neededLength gets the characters the value needs, terminator included; a
// shorter buffer answers OL_BUFFER_TOO_SHORT and gets only an empty text. *dataType names the
// type the caller takes (OL_TYPE_TEXT, or OL_TYPE_ANY) and gets the type of the value.
int OlGetObjectAttribute(OlObjectHandle object, DWORD key, WCHAR* buffer, DWORD bufferLength,
                         DWORD* neededLength, DWORD* dataType, CoreErrorHandle error);

// Releases an object; a null object fails.
int OlReleaseListObject(OlObjectHandle object, CoreErrorHandle error);

// Closes an open list; its filters stay, and it may be opened again.
int OlCloseObjectList(OlListHandle list, CoreErrorHandle error);

// Deletes a list, closing it when it is open.
int OlDeleteObjectList(OlListHandle list, CoreErrorHandle error);
