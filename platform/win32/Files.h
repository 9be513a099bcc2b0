// Files with Windows semantics: CreateFileW with access rights, share modes and creation
// dispositions, and the handle operations on an open file. Paths are Windows paths, read as
// Windows reads them ("/" separates too, a path without a drive counts from the root of c:) and
// kept inside the folders of this machine's drives; a network path, an unknown drive and a
// symbolic link anywhere on the way are refused. Share modes hold across threads and processes
// (see ShareModeLocks.h). Only regular files are opened, a file that has more than one name
// (hard links) is neither written nor deleted, and a created file or folder is readable by its
// owner only.
// Every function reports failure through the thread's last error (LastError.h). Handles are
// process-wide; any thread may use them, and each handle has its own file position.
#pragma once

#include <cstdint>

#include "platform/win32/LastError.h"
#include "platform/win32/SecurityAttributes.h"
#include "platform/win32/WinTypes.h"

using PLONG = LONG*;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;

// A network path ("\\server\share\...") names nothing this machine can reach.
#define ERROR_BAD_NETPATH 53L

// Overlapped input and output is not offered; the parameter exists for the Windows form and
// must be null.
struct OVERLAPPED;
using LPOVERLAPPED = OVERLAPPED*;

// Share modes: what other opens of the file may do while this one lasts.
#define FILE_SHARE_READ 0x00000001u
#define FILE_SHARE_WRITE 0x00000002u
#define FILE_SHARE_DELETE 0x00000004u

// Creation dispositions.
#define CREATE_NEW 1u
#define CREATE_ALWAYS 2u
#define OPEN_EXISTING 3u
#define OPEN_ALWAYS 4u
#define TRUNCATE_EXISTING 5u

// Attributes and flags.
#define FILE_ATTRIBUTE_READONLY 0x00000001u
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010u
#define FILE_ATTRIBUTE_NORMAL 0x00000080u
#define FILE_ATTRIBUTE_REPARSE_POINT 0x00000400u
#define FILE_FLAG_WRITE_THROUGH 0x80000000u
#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu

// File pointer moves.
#define FILE_BEGIN 0u
#define FILE_CURRENT 1u
#define FILE_END 2u
#define INVALID_SET_FILE_POINTER 0xFFFFFFFFu
#define INVALID_FILE_SIZE 0xFFFFFFFFu

// Opens or creates the file `fileName` for `desiredAccess` (GENERIC_READ, GENERIC_WRITE or
// both; 0 opens for size and attributes only, outside share modes), sharing what `shareMode`
// allows. `creationDisposition` is CREATE_NEW (fails with ERROR_FILE_EXISTS when it exists),
// CREATE_ALWAYS (empties an existing file), OPEN_EXISTING, OPEN_ALWAYS or TRUNCATE_EXISTING
// (needs GENERIC_WRITE). FILE_FLAG_WRITE_THROUGH makes each write reach the disk before it
// returns; other attribute bits are accepted and ignored, as are `security` and `templateFile`.
// Returns the handle (last error ERROR_ALREADY_EXISTS when CREATE_ALWAYS or OPEN_ALWAYS found
// the file, else 0), or INVALID_HANDLE_VALUE with last error ERROR_FILE_NOT_FOUND,
// ERROR_PATH_NOT_FOUND (a missing folder or an unknown drive), ERROR_BAD_NETPATH,
// ERROR_INVALID_NAME, ERROR_FILE_EXISTS, ERROR_SHARING_VIOLATION, ERROR_ACCESS_DENIED
// (permissions, a folder, a symbolic link on the way, a special file, or a file with other
// names opened for writing or emptying), or ERROR_INVALID_PARAMETER.
HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode,
                   LPSECURITY_ATTRIBUTES security, DWORD creationDisposition,
                   DWORD flagsAndAttributes, HANDLE templateFile);

// Reads up to `bytesToRead` bytes at the file position into `buffer` and advances the position;
// *bytesRead (when given) receives the count, 0 at the end of the file. FALSE with
// ERROR_INVALID_HANDLE, ERROR_ACCESS_DENIED (not opened for reading), ERROR_INVALID_PARAMETER
// (null buffer, or `overlapped` given) or ERROR_READ_FAULT.
BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead,
              LPOVERLAPPED overlapped);

// Writes `bytesToWrite` bytes at the file position and advances it; *bytesWritten (when given)
// receives the count written, which is all of them on success. FALSE with ERROR_INVALID_HANDLE,
// ERROR_ACCESS_DENIED (not opened for writing), ERROR_INVALID_PARAMETER, ERROR_DISK_FULL or
// ERROR_WRITE_FAULT.
BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, LPDWORD bytesWritten,
               LPOVERLAPPED overlapped);

// Moves the file position by a signed distance from FILE_BEGIN, FILE_CURRENT or FILE_END. With
// `distanceHigh` the distance is the 64-bit value (*distanceHigh, distance) and *distanceHigh
// receives the high half of the new position; without it the distance is 32-bit and the new
// position must stay below 4 GiB - 1. Returns the low half of the new position with last error
// 0, or INVALID_SET_FILE_POINTER with ERROR_NEGATIVE_SEEK, ERROR_INVALID_PARAMETER or
// ERROR_INVALID_HANDLE; a failed move leaves the position unchanged.
DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distanceHigh, DWORD moveMethod);

// The low half of the file's size (the high half in *sizeHigh when given); INVALID_FILE_SIZE
// with last error ERROR_INVALID_HANDLE on failure (last error 0 on success).
DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh);

// Makes everything written through the handle durable. FALSE with ERROR_INVALID_HANDLE,
// ERROR_ACCESS_DENIED (not opened for writing) or ERROR_WRITE_FAULT.
BOOL FlushFileBuffers(HANDLE file);

// Closes a file handle and drops its share modes. FALSE with ERROR_INVALID_HANDLE for a handle
// that is not open (closing twice included).
BOOL CloseHandle(HANDLE object);

// Deletes the file (a symbolic link itself, never its target). FALSE with ERROR_FILE_NOT_FOUND,
// the path errors of CreateFileW, ERROR_ACCESS_DENIED (a folder, a file with other names, or
// no permission) or ERROR_SHARING_VIOLATION when an open of the file does not share deletion.
BOOL DeleteFileW(LPCWSTR fileName);

// The attributes of the file or folder (of a symbolic link itself): FILE_ATTRIBUTE_DIRECTORY,
// FILE_ATTRIBUTE_REPARSE_POINT for a link, FILE_ATTRIBUTE_READONLY when the owner may not
// write, FILE_ATTRIBUTE_NORMAL otherwise. INVALID_FILE_ATTRIBUTES with ERROR_FILE_NOT_FOUND or
// the path errors of CreateFileW when there is none.
DWORD GetFileAttributesW(LPCWSTR fileName);

// Creates one folder (owner-only); its parent must exist. FALSE with ERROR_ALREADY_EXISTS or
// the path errors of CreateFileW. `security` is ignored.
BOOL CreateDirectoryW(LPCWSTR pathName, LPSECURITY_ATTRIBUTES security);
