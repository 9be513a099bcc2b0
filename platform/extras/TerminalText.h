// Text from outside the program (host texts, registry values, message-box texts) as it may be
// written to a terminal. A control character in such text could drive the terminal: an escape
// (C0), DEL, or a C1 character such as the 8-bit CSI (U+009B), which a terminal may take for
// the start of a control sequence. TerminalText shows every one of them as '?'. Ill-formed
// UTF-8 and unpaired surrogates become U+FFFD, as everywhere at the platform's edges; every
// other character passes unchanged, combining marks and characters beyond the BMP included.
//
// EscapedText is the walk behind it, for outputs that escape control characters instead of
// hiding them (JSON, trace lines). Safe from any thread.
#pragma once

#include <string>
#include <string_view>

#include "platform/extras/TextEdges.h"

namespace win32 {

// True for U+0000 to U+001F, U+007F and U+0080 to U+009F.
constexpr bool IsControlCharacter(WCHAR unit) {
  return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
}

// Whether a tab shows as '?': in a table it would break the columns, in a block of lines it
// only moves on to the next tab stop.
enum class Tabs { kReplace, kKeep };

// The text as UTF-8 with its control characters shown as '?'.
std::string TerminalText(std::string_view utf8, Tabs tabs = Tabs::kReplace);
std::string TerminalText(WideStringView utf16, Tabs tabs = Tabs::kReplace);

// Answers true and sets `replacement` for a character to be written otherwise; false keeps it.
using CharacterEscape = bool (*)(WCHAR unit, std::string& replacement);

// The text as UTF-8, each character `escape` replaces written as its replacement. Only units
// of the Basic Multilingual Plane outside the surrogates may be replaced.
std::string EscapedText(WideStringView utf16, CharacterEscape escape);

}  // namespace win32
