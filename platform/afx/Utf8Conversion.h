// Conversion between UTF-16, the text of the whole system, and UTF-8, which appears only at the
// edges (command lines, terminal output, file names, SQLite). Both directions accept any input:
// an ill-formed sequence becomes U+FFFD, one per maximal ill-formed subpart as Unicode
// recommends, so a bad byte never swallows the good text after it.
#pragma once

#include <string>
#include <string_view>

#include "platform/afx/AfxExport.h"

namespace afx {

// The UTF-16 form of a UTF-8 text.
AFX_API std::u16string Utf8ToUtf16(std::string_view utf8);

// The UTF-8 form of a UTF-16 text; an unpaired surrogate becomes U+FFFD.
AFX_API std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace afx
