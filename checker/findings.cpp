// Formatting and ordering the checker's findings.
#include "findings.h"

#include <algorithm>

#include "text_codec.h"

namespace storycheck {

std::string formatFinding(const std::string& story, const Finding& finding) {
  // Indexed by the enum's value, so the words must stay in the order of Severity: Warning is 1 and
  // gives "warning".
  static constexpr const char* kSeverity[] = {"error", "warning", "note"};
  std::string s = story;
  s += ':';
  s += std::to_string(finding.line);
  s += ": ";
  s += kSeverity[static_cast<int>(finding.severity)];
  s += ": ";
  s += adv::cp1252ToUtf8(finding.message);
  s += " [";
  s += finding.kind;
  s += ']';
  return s;
}

void sortFindings(std::vector<Finding>& findings) {
  // The comparison looks at the line alone, so ties depend on the stable sort; std::sort could
  // shuffle findings that share a line.
  std::stable_sort(findings.begin(), findings.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
}

std::string quoted(std::string_view name) {
  std::string s = "\"";
  s += name;
  s += '"';
  return s;
}

}  // namespace storycheck
