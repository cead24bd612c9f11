// What the checker reports: one finding a line, in the form compilers use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace storycheck {

enum class Severity { Error, Warning, Note };

struct Finding {
  std::uint32_t line = 1;  // 1-based line of the story file
  Severity severity = Severity::Warning;
  std::string message;     // Windows-1252, names in double quotes
  std::string kind;        // "missing", "unreachable", ...
  std::string paragraph;   // the paragraph the finding is about, "" when none
};

// "STORY:LINE: error|warning|note: MESSAGE [KIND]", in UTF-8.
std::string formatFinding(const std::string& story, const Finding& finding);

// Sorted by line; findings on one line keep the order they were made in.
void sortFindings(std::vector<Finding>& findings);

// A name in double quotes.
std::string quoted(std::string_view name);

}  // namespace storycheck
