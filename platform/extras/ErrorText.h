// Windows error codes in words, for the messages the console shows to people.
#pragma once

#include <string>

#include "platform/win32/WinTypes.h"

namespace win32 {

// A one-line English description of a Windows error code, such as "the file does not exist";
// "error N" for a code without a description.
std::string DescribeError(DWORD errorCode);

}  // namespace win32
