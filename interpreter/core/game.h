// The interpreter's game state, shared by start-up, the paragraph engine, the
// player's commands and saved games. One Game per run; RESTART clears it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "play_state.h"
#include "story_reader.h"

namespace pagelot {

class Console;

struct Game : PlayState {
  explicit Game(Console& c) : console(c) {}

  Console& console;

  // Start-up.
  std::string commandLine;  // the argument text as given to the program; kept across RESTART
  // Where in the command line's file the story lies; the whole file unless the program
  // carries its story inside it. Kept across RESTART.
  StoryWindow storyWindow;
  // The language --language named (or the packed program carries); kept across RESTART.
  std::optional<Language> languageOption;
  std::string storyfile;
  int selfdelete = 0;
  int errcontext = 0;  // 0 story file, 1 save dialog, 2 restore dialog, -1 none
  std::string savename;
  // Heads the title screen in place of the player's own name: a packed story's title.
  std::string title;

  // Play (nextpara, prevpara, gamestate, objtable, letters and the record being read
  // are the play rules' state).
  std::string inputline;
  int linecount = 0;

  StoryReader reader;
};

// Ends the run with an exit status (ProgramEnd, a fatal failure). Caught in main.
struct ProgramExit {
  int status = 0;
};
// A confirmed RESTART: abandon the game and run StartUp again. Caught in the run loop.
struct RestartRequested {};

}  // namespace pagelot
