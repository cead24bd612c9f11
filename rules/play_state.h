// What the play rules work on: the object table, the paragraph names that steer the game,
// the record being read, and the limits of what one record and one story hold.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "messages.h"

namespace pagelot {

// An option ("+" text "+" target) or a usable-object link (":" object ":" target)
// that passed its conditions.
struct Choice {
  std::string text;  // option text, or the link's object name as written
  std::string target;
  std::uint32_t line = 0;  // where the source read it, when the source counts lines (0 otherwise)
};

// Limits of what one record and one story hold; the surplus is read and dropped.
inline constexpr std::size_t kMaxTextLines = 66;
inline constexpr std::size_t kMaxChoices = 26;
inline constexpr std::size_t kMaxObjects = 500;

// Failure codes.
inline constexpr int kFileNotFound = 53;
inline constexpr int kReadPastEnd = 62;

struct PlayState {
  std::string nextpara;
  std::string prevpara;
  int gamestate = 0;                  // 0 playing, 1 won, 2 lost or quit
  std::vector<std::string> objtable;  // "@" + name while not carried; at most 500 entries
  std::array<std::string, 26> letters{};
  Language language = Language::En;  // the story's: what the kit says to the player

  // The record being read (emptied by every FindPara).
  std::vector<std::string> textlines;  // at most 66
  std::vector<Choice> options;         // at most 26
  std::vector<Choice> links;           // at most 26
};

}  // namespace pagelot
