// The interpreter's game state, shared by start-up, the paragraph engine, the
// player's commands and saved games. One Game per run; RESTART clears it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "story_reader.h"

namespace pagelot {

class Console;

// An option ("+" text "+" target) or a usable-object link (":" object ":" target)
// that passed its conditions.
struct Choice {
  std::string text;  // option text, or the link's object name as written
  std::string target;
};

struct Game {
  explicit Game(Console& c) : console(c) {}

  Console& console;

  // Start-up.
  std::string commandLine;  // the argument text as given to the program; kept across RESTART
  std::string storyfile;
  int selfdelete = 0;
  int errcontext = 0;  // 0 story file, 1 save dialog, 2 restore dialog, -1 none
  std::string savename;

  // Play.
  std::string nextpara;
  std::string prevpara;
  int gamestate = 0;  // 0 playing, 1 won, 2 lost or quit
  std::string inputline;
  std::vector<std::string> objtable;  // objcount is objtable.size(); at most 500 entries
  std::array<std::string, 26> letters{};
  int linecount = 0;

  // The record being read (emptied by every FindPara).
  std::vector<std::string> textlines;  // at most 66
  std::vector<Choice> options;         // at most 26
  std::vector<Choice> links;           // at most 26

  StoryReader reader;
};

// Limits of what one record and one story hold; the surplus is read and dropped.
inline constexpr std::size_t kMaxTextLines = 66;
inline constexpr std::size_t kMaxChoices = 26;
inline constexpr std::size_t kMaxObjects = 500;

// Ends the run with an exit status (ProgramEnd, a fatal failure). Caught in main.
struct ProgramExit {
  int status = 0;
};
// A confirmed RESTART: abandon the game and run StartUp again. Caught in the run loop.
struct RestartRequested {};

// Failure codes.
inline constexpr int kFileNotFound = 53;
inline constexpr int kReadPastEnd = 62;

}  // namespace pagelot
