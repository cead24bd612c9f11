// Which parts of a story are prose to be spelled: the lines of a paragraph's text and the
// texts of its options. Paragraph names, object names, targets, conditions, pick-up and
// drop lines and flag lines are the story's machinery, never prose; the names are words
// the story itself knows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace spelling {

enum class ProseField { Text, Option };

// One line of prose, a view into the story's bytes (Windows-1252).
struct ProsePiece {
  std::string_view paragraph;
  ProseField field = ProseField::Text;
  int row = -1;            // the option's row (from 0); -1 for the text
  std::uint32_t line = 0;  // the story file's line, from 1
  std::string_view text;
};

// Every piece of prose of the story, record by record in file order. A record ends where
// the editor's reader ends it: at a line beginning with "*" or "%", or at the end line.
std::vector<ProsePiece> prosePieces(std::string_view story);

// Every name the story uses (paragraph names from headers, targets, diverts and the start
// line; object and flag names from pick-ups, drops, links and conditions), each once.
std::vector<std::string> storyNames(std::string_view story);
// Only the object and flag names: the editor knows the paragraph names from its index.
std::vector<std::string> objectNames(std::string_view story);

}  // namespace spelling
