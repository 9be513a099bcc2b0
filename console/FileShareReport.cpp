#include "console/FileShareReport.h"

#include <iomanip>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "console/FileSharePerson.h"
#include "console/Json.h"
#include "platform/extras/TerminalText.h"
#include "platform/extras/TextEdges.h"

namespace {

std::string Number(const std::optional<int>& value, const char* absent) {
  return value ? std::to_string(*value) : absent;
}

std::string JsonList(const std::optional<std::vector<std::string>>& texts) {
  if (!texts) return "null";
  std::string list = "[";
  for (const std::string& text : *texts) list += (list.size() > 1 ? ", " : "") + JsonString(text);
  return list + "]";
}

std::string Shown(const std::string& utf8) { return win32::TerminalText(std::string_view(utf8)); }

std::string LineList(const std::optional<std::vector<std::string>>& texts) {
  if (!texts) return "-";
  std::string list;
  for (const std::string& text : *texts) list += (list.empty() ? "" : ", ") + Shown(text);
  return list;
}

}  // namespace

void PrintFileShareJson(const FileShareView& view, std::ostream& out) {
  out << "{\"shareName\": " << JsonString(view.shareName)
      << ", \"description\": " << JsonString(view.description)
      << ", \"path\": " << JsonString(view.path) << ", \"permission\": " << view.permission
      << ", \"maxUsers\": " << view.maxUsers
      << ", \"textConversion\": " << Number(view.textConversion, "null")
      << ", \"ccsid\": " << Number(view.ccsid, "null")
      << ", \"extensions\": " << JsonList(view.extensions) << "}\n";
}

void PrintFileShareLines(const FileShareView& view, std::ostream& out) {
  const std::pair<const char*, std::string> lines[] = {
      {"shareName", Shown(view.shareName)},
      {"description", Shown(view.description)},
      {"path", Shown(view.path)},
      {"permission", std::to_string(view.permission)},
      {"maxUsers", std::to_string(view.maxUsers)},
      {"textConversion", Number(view.textConversion, "-")},
      {"ccsid", Number(view.ccsid, "-")},
      {"extensions", LineList(view.extensions)},
  };
  for (const auto& [key, value] : lines) {
    out << std::left << std::setw(16) << key << value << '\n';
  }
}
