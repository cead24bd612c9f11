// The run loop: StartUp and RunEngine, again after RESTART, until the program ends.
#include "run.h"

#include "console.h"
#include "engine.h"
#include "frontend.h"
#include "game.h"
#include "startup.h"

namespace pagelot {

int runProgram(Game& game) {
  bool atFilePrompt = false;
  for (;;) {
    try {
      if (atFilePrompt) {
        atFilePrompt = false;
        ResumeStartUp(game);
      } else {
        StartUp(game);
      }
      RunEngine(game);
    } catch (const RestartRequested&) {
      continue;  // the same command line, from the first step
    } catch (const BackToFilePrompt&) {
      atFilePrompt = true;  // the story file vanished during play
    } catch (const ProgramExit& e) {
      game.reader.close();
      return e.status;
    } catch (const EndOfInput&) {
      // Input has ended (plain mode): the run ends as a finished game does.
      game.reader.close();
      try {
        ProgramEnd(game);
      } catch (const ProgramExit& e) {
        return e.status;
      }
    }
  }
}

}  // namespace pagelot
