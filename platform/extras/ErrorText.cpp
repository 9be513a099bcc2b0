/*
 * Maps a Windows error code to a fixed English phrase through one switch, without asking the
 * system, so the wording is the same on every machine and in every language setting. The phrases
 * start in lower case and have no full stop, so they fit after a caller's own words and a colon.
 */
#include "platform/extras/ErrorText.h"

#include "platform/win32/Files.h"
#include "platform/win32/Registry.h"

namespace win32 {

// Matches plain Win32 codes only: 5 (ERROR_ACCESS_DENIED) gives "access is denied", while the same
// error wrapped as the HRESULT 0x80070005 has no case here and gives "error 2147942405".
std::string DescribeError(DWORD errorCode) {
  switch (errorCode) {
    case ERROR_SUCCESS: return "the operation completed";
    case ERROR_FILE_NOT_FOUND: return "it does not exist";
    case ERROR_PATH_NOT_FOUND: return "the path does not exist";
    case ERROR_TOO_MANY_OPEN_FILES: return "too many open files";
    case ERROR_ACCESS_DENIED: return "access is denied";
    case ERROR_INVALID_HANDLE: return "the handle is not valid";
    case ERROR_NOT_ENOUGH_MEMORY: return "not enough memory";
    case ERROR_WRITE_PROTECT: return "the medium is write-protected";
    case ERROR_SHARING_VIOLATION: return "another open of the file does not allow it";
    case ERROR_BAD_NETPATH: return "the network path is not found";
    case ERROR_FILE_EXISTS: return "the file exists";
    case ERROR_INVALID_PARAMETER: return "a parameter is not valid";
    case ERROR_DISK_FULL: return "the disk is full";
    case ERROR_INSUFFICIENT_BUFFER: return "the buffer is too small";
    case ERROR_INVALID_NAME: return "the name is not valid";
    case ERROR_NEGATIVE_SEEK: return "the position would be before the start of the file";
    case ERROR_DIR_NOT_EMPTY: return "the folder is not empty";
    case ERROR_ALREADY_EXISTS: return "it exists already";
    case ERROR_FILENAME_EXCED_RANGE: return "the name is too long";
    case ERROR_MORE_DATA: return "more data is available than fits";
    case ERROR_NO_MORE_ITEMS: return "no more items";
    case ERROR_CANTREAD: return "the registry store cannot be read";
    case ERROR_CANTWRITE: return "the registry store cannot be written";
    case ERROR_REGISTRY_CORRUPT: return "the registry store is corrupt";
    case ERROR_REGISTRY_IO_FAILED: return "the registry store cannot be reached";
    case ERROR_KEY_DELETED: return "the key has been deleted";
    case ERROR_NO_UNICODE_TRANSLATION: return "the text is not valid Unicode";
    // DWORD is unsigned, so the number is never negative: 0xFFFFFFFF reads "error 4294967295".
    default: return "error " + std::to_string(errorCode);
  }
}

}  // namespace win32
