// The printf-style formatting engine behind CString::Format and the inserts of
// CString::FormatMessage, written for UTF-16 text. It follows the Windows conventions the
// module's format strings were written for: "%s" takes a wide text and "%S"/"%hs" a narrow one,
// "l" means 32 bits (as LONG and DWORD are), "ll" 64 bits, and a null text prints "(null)".
//
// Supported: flags "-+ 0#", width and precision (each also as "*"), lengths "h l ll w",
// conversions "d i u x X o c C s S p %" and, through the C library, "e E f F g G". An unknown
// directive is copied to the output as it stands. Narrow texts are read as UTF-8.
#pragma once

#include <cstdarg>
#include <string>

#include "platform/afx/AfxExport.h"
#include "platform/extras/TextEdges.h"
#include "platform/win32/WinTypes.h"

namespace afx {

// One conversion directive, "%[flags][width][.precision][length]conversion".
struct PrintfDirective {
  enum class Length { kDefault, kShort, kLong, kLongLong };

  bool leftAlign = false;
  bool plusSign = false;
  bool spaceSign = false;
  bool zeroPad = false;
  bool alternate = false;
  int width = 0;
  bool widthFromArgument = false;
  int precision = -1;  // -1: none given
  bool precisionFromArgument = false;
  Length length = Length::kDefault;
  WCHAR conversion = 0;
};

// What a directive takes from the argument list.
enum class PrintfArgKind {
  kNone,          // "%%"
  kInt,           // int-sized integers, characters included
  kLongLong,      // "ll" integers
  kDouble,        // floating point
  kWideString,    // const WCHAR*
  kNarrowString,  // const char*
  kPointer,       // "%p"
};

// One argument, already taken from the argument list.
struct PrintfArgument {
  long long integer = 0;
  double real = 0;
  const void* pointer = nullptr;
};

// Parses the directive whose first character (after the '%') is text[pos]. On success pos
// moves past the conversion character; on failure (no known conversion) false, pos unchanged.
AFX_API bool ParsePrintfDirective(win32::WideStringView text, std::size_t& pos, PrintfDirective& directive);

// The kind of argument a parsed directive consumes.
AFX_API PrintfArgKind ArgumentKindOf(const PrintfDirective& directive);

// Takes one argument of the given kind from the list.
AFX_API PrintfArgument ReadPrintfArgument(PrintfArgKind kind, va_list* args);

// Appends one conversion of arg as directive asks; width and precision are those in directive.
AFX_API void AppendPrintfConversion(win32::WideString& out, const PrintfDirective& directive, const PrintfArgument& arg);

// Appends the whole expansion of format with the arguments of the list; a null format appends
// nothing.
AFX_API void AppendPrintfV(win32::WideString& out, LPCWSTR format, va_list* args);

}  // namespace afx
