// Line kinds of the story file (".adv") and the helpers every reader shares to recognise them.
// Each reader keeps its own rules on top of these (which kinds it looks at, where a record ends).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace adv {

// Prefixes are case-sensitive and the text after a prefix is taken verbatim.
inline constexpr std::string_view kStartPrefix = "#start";
inline constexpr std::string_view kEndPrefix = "#end";
inline constexpr std::string_view kHeaderPrefix = "* ";
inline constexpr std::string_view kTextIndent = "   ";
inline constexpr char kPickUpMark = '>';
inline constexpr char kDropMark = '<';
inline constexpr char kOptionMark = '+';
inline constexpr char kLinkMark = ':';
inline constexpr char kConditionMark = '~';
inline constexpr char kNotCarriedMark = '@';
inline constexpr char kFlagObjectMark = '-';
inline constexpr char kEraseMark = '%';

bool startsWith(std::string_view line, std::string_view prefix);

// First character of a line, or '\0' for an empty line.
char firstChar(std::string_view line);

// A line the play rules show as a paragraph's text: not empty (nor a lone CR), and not a
// header, pick-up, drop, option, link or "#" line ("#" lines are flags, or ignored).
bool isTextLine(std::string_view line);

bool isStartLine(std::string_view line);  // begins with "#start"
bool isEndLine(std::string_view line);    // begins with "#end"
bool isRecordHeader(std::string_view line);  // begins with "* "

// "#start" + name: the name from the seventh character on.
std::string startParagraph(std::string_view startLine);
// "* " + name: the name from the third character on.
std::string headerName(std::string_view headerLine);
// "#end" + title: the title from the fifth character on.
std::string endTitle(std::string_view endLine);

// A flag line is "#" followed by one of these words in positions 2 to 4.
enum class FlagWord { None, Win, Die, Ret, Div, End };
// The word in positions 2 to 4 of a line beginning with "#", or None for any other line.
FlagWord flagWord(std::string_view line);
// "#div" + target: the target from the fifth character on.
std::string divertTarget(std::string_view flagLine);

// The two parts of an option line ("+" text "+" rest) or a link line (":" object ":" rest):
// the part between the first character and the first marker at or after the second
// character, and everything after that marker.
struct MarkedLine {
  std::string text;
  std::string rest;
};
// nullopt when no second marker follows. The marker is the line's first character.
std::optional<MarkedLine> splitMarkedLine(std::string_view line);

// The rest of an option or link line: the target up to the first "~", then each
// condition between "~" separators (verbatim; "@" in front means "not carried").
struct TargetAndConditions {
  std::string target;
  std::vector<std::string> conditions;
  bool hasConditions = false;  // a "~" was present, even if every condition is empty
};
TargetAndConditions splitTarget(std::string_view rest);

// Three spaces begin the first line of a text paragraph.
bool beginsTextParagraph(std::string_view line);

}  // namespace adv
