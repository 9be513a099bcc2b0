#include "platform/extras/TerminalText.h"

#include "platform/extras/TextEdges.h"

namespace win32 {
namespace {

bool QuestionMarkForControls(WCHAR unit, std::string& replacement) {
  if (!IsControlCharacter(unit)) return false;
  replacement = "?";
  return true;
}

bool QuestionMarkForControlsButTab(WCHAR unit, std::string& replacement) {
  return unit != _T('\t') && QuestionMarkForControls(unit, replacement);
}

bool IsSurrogate(WCHAR unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

}  // namespace

std::string TerminalText(std::string_view utf8, Tabs tabs) {
  return TerminalText(Utf8ToUtf16(utf8), tabs);
}

std::string TerminalText(WideStringView utf16, Tabs tabs) {
  return EscapedText(utf16, tabs == Tabs::kKeep ? &QuestionMarkForControlsButTab
                                                : &QuestionMarkForControls);
}

std::string EscapedText(WideStringView utf16, CharacterEscape escape) {
  std::string out;
  out.reserve(utf16.size());
  std::size_t kept = 0;  // start of the run of characters written as they are
  std::string replacement;
  for (std::size_t at = 0; at < utf16.size(); ++at) {
    // A surrogate is never split from its pair, so a run always converts whole.
    if (IsSurrogate(utf16[at]) || !escape(utf16[at], replacement)) continue;
    out += Utf16ToUtf8(utf16.substr(kept, at - kept));
    out += replacement;
    kept = at + 1;
  }
  out += Utf16ToUtf8(utf16.substr(kept));
  return out;
}

}  // namespace win32
