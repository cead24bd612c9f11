// Generation of the Inform include file "advgame.h" from the lines of a saved story.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "line_scan.h"

namespace compiler {

// A name the generated file writes where Inform expects an identifier, a dictionary
// word or a string, and that Inform will not accept as it stands.
struct NameProblem {
  std::string what;       // "paragraph", "object", "condition", "link object", "game title"
  std::string name;       // as the author wrote it
  std::string paragraph;  // the paragraph it stands in ("" for the start line or the title)
  std::string reason;     // in words an author can act on
};

struct GeneratedInclude {
  std::string text;    // the whole file, every line ended by CR LF
  int objectCount = 5;  // sizes the compiler's object table
  // For each line, the paragraph it comes from, as an index into paragraphNames
  // (0, the empty name, for the start line and the trailer).
  std::vector<std::uint32_t> lineParagraph;
  std::vector<std::string> paragraphNames;
  std::vector<NameProblem> problems;  // filled only when names are checked

  std::vector<std::string> lines() const;  // the lines of text, without their ends
};

// The include file for a story given as its lines (line ends removed). Lines before
// the first record header are skipped; a story without an end line is treated as if
// it ended after its last line. Checking the names costs time and is needed only to
// explain a failed compile.
GeneratedInclude generateInclude(const std::vector<std::string>& storyLines, bool checkNames = false);
GeneratedInclude generateInclude(const std::vector<std::string_view>& storyLines, bool checkNames = false);

// An option or link line as the include file takes it apart, after FNreplace in line
// mode (which keeps the length: "~" becomes "#", a double quote "~"). The wording lies
// between the line's mark and its second occurrence; the target runs to the first "~"
// of the story line; the conditions follow it, items between "#".
struct OptionLineParts {
  std::string_view entry;  // the converted line
  std::string_view wording;
  std::string_view target;
  std::string_view conditions;
  bool hasConditions = false;
};
// scratch holds the converted line when FNreplace changes it.
OptionLineParts splitOptionLine(std::string_view storyLine, std::string& scratch);

// Whether every item of a condition list that is not empty is negative ("@" first), and
// one is. An empty item ("~~" in the story line) names no object; having no sign of its
// own, it is filed with the negative ones then, so that the game still knows the whole
// order of such an option's conditions, and with the positive ones otherwise.
bool onlyNegativeConditionItems(std::string_view list);

// Calls f(item, negated) for each item of a condition list in order, the item without
// its "@", negated as the include file files it.
template <typename F>
void forEachConditionItem(std::string_view list, F f) {
  const bool emptyIsNegative = onlyNegativeConditionItems(list);
  std::size_t begin = 0;
  for (;;) {
    const std::size_t end = list.find('#', begin);
    std::string_view item = list.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
    const bool negated = item.empty() ? emptyIsNegative : item[0] == '@';
    if (!item.empty() && item[0] == '@') item.remove_prefix(1);
    f(item, negated);
    if (end == std::string_view::npos) return;
    begin = end + 1;
  }
}

// The lines of a story file's bytes, as the kit's line files read them: a line ends at
// LF, and a CR just before that LF belongs to the line end.
std::vector<std::string_view> splitStoryLines(std::string_view bytes);
// Calls f(line) for each of those lines in order, without keeping them.
template <typename F>
void forEachStoryLine(std::string_view bytes, F f) {
  std::size_t begin = 0;
  adv::forEachLineEndByte(bytes, false, [&](std::size_t lf) {
    std::size_t lineEnd = lf;
    if (lineEnd > begin && bytes[lineEnd - 1] == '\r') --lineEnd;
    f(bytes.substr(begin, lineEnd - begin));
    begin = lf + 1;
  });
  if (begin < bytes.size()) f(bytes.substr(begin));
}

// Why a story cannot be compiled at all, or "" when it can: not a story file, no
// starting paragraph, or no end line.
std::string storyFormatProblem(const std::vector<std::string>& storyLines);
std::string storyFormatProblem(const std::vector<std::string_view>& storyLines);

}  // namespace compiler
