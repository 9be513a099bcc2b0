// Windows error codes for the failures of the operating system beneath the platform: the
// mapping of a POSIX errno to the code a Windows caller expects, and a short English text for a
// code, for messages shown to people.
#pragma once

#include <string>

#include "platform/win32/WinTypes.h"

#define ERROR_TOO_MANY_OPEN_FILES 4L
#define ERROR_WRITE_PROTECT 19L
#define ERROR_WRITE_FAULT 29L
#define ERROR_READ_FAULT 30L
#define ERROR_GEN_FAILURE 31L
#define ERROR_NOT_SUPPORTED 50L
#define ERROR_FILE_EXISTS 80L
#define ERROR_DISK_FULL 112L
#define ERROR_INSUFFICIENT_BUFFER 122L
#define ERROR_INVALID_NAME 123L
#define ERROR_NEGATIVE_SEEK 131L
#define ERROR_DIR_NOT_EMPTY 145L
#define ERROR_FILENAME_EXCED_RANGE 206L
#define ERROR_DIRECTORY 267L
#define ERROR_NO_UNICODE_TRANSLATION 1113L

namespace win32 {

// The Windows error code that stands for `posixError` (an errno value); ERROR_GEN_FAILURE for
// one without a closer match.
DWORD ErrorFromErrno(int posixError);

// A one-line English description of a Windows error code, such as "the file does not exist";
// "error N" for a code without a description.
std::string DescribeError(DWORD errorCode);

}  // namespace win32
