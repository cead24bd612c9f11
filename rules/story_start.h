// What pagelot's start-up decides about a story before play begins: the start line's
// checks, the object scan with the default save name, and the words a story is refused
// with. pagelot shows its title screen between these steps; programs that only need the
// verdict (the web page, the page maker) take them together with startStory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "play_state.h"
#include "story_reader.h"

namespace pagelot {

inline constexpr std::string_view kNoSuchFile = "No such file exists.";
inline constexpr std::string_view kNotInFormat = "File not in correct format.";
inline constexpr std::string_view kNoStartingParagraph = "Error: No starting paragraph given.";

enum class StartLine { Good, NotInFormat, NoStartingParagraph };
// The story's first line judged; for a good one, the starting paragraph goes to nextpara
// (verbatim: no trimming, no change of case).
StartLine checkStartLine(std::string_view first, std::string& nextpara);

// Reads from where the reader stands up to the first "#end" line: fills objtable (every
// object name once, "@" + name in capitals, first occurrence order, at most 500) and sets
// savename. Returns 0 or the reader's failure code (62 when there is no end line).
int ScanObjects(StoryReader& reader, std::vector<std::string>& objtable, std::string& savename);

// With the story open and not yet read: the first line's checks, the object scan and
// the rewind, leaving nextpara, objtable and savename set for play. "" when the story
// plays, otherwise the line pagelot ends with.
std::string startStory(StoryReader& reader, PlayState& play, std::string& savename);

// Numbers on screen and in files: a blank (or "-"), the digits, a blank.
std::string numberForm(long long n);
// The line of a failure that ends the program: " ERROR: " and the code.
std::string errorLine(int code);

// The author's tools (not pagelot, which keeps its line) say what a refusal means: a
// story read past its end has no "#end" line. Other refusals are returned as they are.
std::string refusalForAuthor(const std::string& refusal);

inline constexpr const char* kNoEndLine =
    "The story has no \"#end\" line, so it cannot be played: its last line must be \"#end\" followed by the "
    "game's title (as in \"#endkeeper\"). Add that line after the last paragraph.";

}  // namespace pagelot
