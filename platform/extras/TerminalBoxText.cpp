/*
 * Turns a message box into lines of UTF-8 and settles which button answers it. WriteTerminalBox
 * splits and cleans the text, writes it after its prefix, then returns the default button or lets
 * AskForButton read a choice. Labels are looked up by button id both when listing and when
 * matching, so what is typed is compared with what was shown.
 */
#include "platform/extras/TerminalBoxText.h"

#include <cctype>
#include <istream>
#include <ostream>
#include <string>

#include "platform/extras/MessageBoxButtons.h"
#include "platform/extras/TerminalText.h"

namespace win32 {
namespace {

constexpr const char* kContinuationIndent = "  ";

std::string Label(int button) { return Utf16ToUtf8(MessageBoxButtonLabel(button)); }

// The text's lines, with "\r\n" read as one line break and trailing breaks dropped. Box texts
// carry host text, so each line is terminal text: a tab stays, other controls show as '?'.
std::vector<std::string> LinesOf(WideStringView text) {
  // For example "a\r\n\r\nb\n" gives "a", "", "b" and a last empty line, which is dropped; the
  // blank line in the middle stays.
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != _T('\n') && text[at] != _T('\r')) continue;
    lines.push_back(TerminalText(text.substr(start, at - start), Tabs::kKeep));
    if (text[at] == _T('\r') && at + 1 < text.size() && text[at + 1] == _T('\n')) ++at;
    start = at + 1;
  }
  // Added even when empty, so the list always has a first line for WriteTerminalBox to take.
  lines.push_back(TerminalText(text.substr(start), Tabs::kKeep));
  while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string Prefix(const TerminalBox& box) {
  // A warning hides the caption altogether.
  if (box.warning) return "warning: ";
  if (box.caption.empty()) return {};
  return TerminalText(box.caption) + ": ";
}

std::string ButtonList(const std::vector<int>& buttons, int defaultButton) {
  std::string list;
  for (int button : buttons) {
    if (!list.empty()) list += " / ";
    list += button == defaultButton ? "[" + Label(button) + "]" : Label(button);
  }
  return list;
}

bool StartsWithIgnoringCase(const std::string& label, const std::string& typed) {
  if (typed.empty() || typed.size() > label.size()) return false;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    // tolower is undefined for negative values, which the bytes of a non-ASCII label can be where
    // char is signed.
    if (std::tolower(static_cast<unsigned char>(label[i])) !=
        std::tolower(static_cast<unsigned char>(typed[i]))) {
      return false;
    }
  }
  return true;
}

std::string Trimmed(const std::string& text) {
  auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

int AskForButton(const TerminalBox& box, std::ostream& out, std::istream& in) {
  while (true) {
    out << kContinuationIndent << ButtonList(box.buttons, box.defaultButton) << "? " << std::flush;
    std::string typed;
    // At the end of the input the line break closes the prompt's line.
    if (!std::getline(in, typed)) {
      out << '\n';
      return box.defaultButton;
    }
    typed = Trimmed(typed);
    if (typed.empty()) return box.defaultButton;
    std::vector<int> matches;
    for (int button : box.buttons) {
      if (StartsWithIgnoringCase(Label(button), typed)) matches.push_back(button);
    }
    // With labels Cancel and Continue, "c" fits both and asks again, while "co" picks the second.
    if (matches.size() == 1) return matches.front();
    out << kContinuationIndent << "please type one of the buttons\n";
  }
}

}  // namespace

int WriteTerminalBox(const TerminalBox& box, std::ostream& out, std::istream* in) {
  std::vector<std::string> lines = LinesOf(box.text);
  out << Prefix(box) << lines.front() << '\n';
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (!lines[i].empty()) out << kContinuationIndent << lines[i];
    out << '\n';
  }
  if (box.buttons.size() > 1) {
    if (in != nullptr) return AskForButton(box, out, *in);
    out << kContinuationIndent << ButtonList(box.buttons, box.defaultButton) << ": answered "
        << Label(box.defaultButton) << '\n';
  }
  out.flush();
  return box.defaultButton;
}

}  // namespace win32
