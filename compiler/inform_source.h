// Generation of the Inform include file "advgame.h" from the lines of a saved story.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// The lines of a story file's bytes, as the kit's line files read them: a line ends at
// LF, and a CR just before that LF belongs to the line end.
std::vector<std::string_view> splitStoryLines(std::string_view bytes);

// Why a story cannot be compiled at all, or "" when it can: not a story file, no
// starting paragraph, or no end line.
std::string storyFormatProblem(const std::vector<std::string>& storyLines);
std::string storyFormatProblem(const std::vector<std::string_view>& storyLines);

}  // namespace compiler
