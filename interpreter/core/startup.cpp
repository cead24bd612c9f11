// pagelot's start-up: the story name from the command line or the prompt, the checks of
// the start line, the title screen, the object scan; the failure handler and ProgramEnd.
#include "startup.h"

#include <unistd.h>

#include <cerrno>

#include "console.h"
#include "engine.h"
#include "game.h"
#include "story_lines.h"
#include "saved_game.h"
#include "story_language.h"
#include "story_start.h"
#include "title_screen.h"
#include "text_codec.h"

namespace pagelot {

namespace {

void setLanguage(Game& game, Language language) {
  game.language = language;
  game.console.exitText = message(language, Msg::PressAnyKeyToExit);
  game.console.useLanguage(language);
}

void clearState(Game& game) {
  game.reader.close();
  game.storyfile.clear();
  game.selfdelete = 0;
  game.errcontext = 0;
  game.savename.clear();
  game.nextpara.clear();
  game.prevpara.clear();
  game.gamestate = 0;
  game.inputline.clear();
  game.objtable.clear();
  game.linecount = 0;
  game.textlines.clear();
  game.options.clear();
  game.links.clear();
  fillLetters(game);
  setLanguage(game, game.languageOption.value_or(Language::En));
}

bool endsWithAdvInCapitals(const std::string& name) {
  return adv::toUpper(std::string_view(name).substr(name.size() - 4)) == ".ADV";
}

// Step 6: asks until a name is given. "Q" ends the program at once, without ProgramEnd.
void askForStoryName(Game& game) {
  Console& con = game.console;
  con.printLine(message(game.language, Msg::FileListHint));
  for (;;) {
    game.storyfile = con.InputField(message(game.language, Msg::FilenamePrompt));
    if (adv::toUpper(game.storyfile) == "Q") throw ProgramExit{0};
    if (game.storyfile == "*") {
      if (const int code = con.ListFiles("*.adv"); code != 0) FailureHandler(game, code);
      con.printLine();
      continue;
    }
    if (game.storyfile.empty()) continue;
    if (game.storyfile.size() > 4 && !endsWithAdvInCapitals(game.storyfile)) game.storyfile += ".adv";
    // Typed names are Windows-1252; the file system's names are UTF-8.
    game.storyfile = adv::cp1252ToUtf8(game.storyfile);
    return;
  }
}

// Steps 7 to 18.
void openAndLoad(Game& game) {
  Console& con = game.console;
  // The window belongs to the file named on the command line; a name typed at the
  // prompt is a story file of its own.
  const StoryWindow window = game.storyfile == game.commandLine ? game.storyWindow : StoryWindow{};
  if (const int code = game.reader.open(game.storyfile, window); code != 0) FailureHandler(game, code);
  // The story's own settings, beside it, name the language it speaks.
  setLanguage(game, storyLanguage(game.storyfile, game.languageOption));
  con.clearPage();

  std::string first;
  if (const int code = game.reader.readLine(first); code != 0) FailureHandler(game, code);
  switch (checkStartLine(first, game.nextpara)) {
    case StartLine::NotInFormat:
      con.printLine(message(game.language, Msg::NotInFormat));
      game.reader.close();
      ProgramEnd(game, 1);
    case StartLine::NoStartingParagraph:
      con.printLine(message(game.language, Msg::NoStartingParagraph));
      game.reader.close();
      con.ExitScreen();
      ProgramEnd(game, 1);
    case StartLine::Good:
      break;
  }

  TitleScreen(game);
  if (const int code = ScanObjects(game); code != 0) FailureHandler(game, code);
  if (const int code = game.reader.rewind(); code != 0) FailureHandler(game, code);

  con.printLine();
  con.printLine(message(game.language, Msg::PressAnyKey));
  con.FlushKeys();
  con.WaitKey();
  con.MainScreen();
  con.clearPage();
}

}  // namespace

void StartUp(Game& game) {
  clearState(game);
  game.console.InitScreen();
  game.console.savedrow = 0;
  game.storyfile = game.commandLine;
  if (!game.storyfile.empty() && game.storyfile.front() == '*') {
    game.selfdelete = 1;
    game.storyfile.erase(0, 1);
  }
  ResumeStartUp(game);
}

void ResumeStartUp(Game& game) {
  for (;;) {
    try {
      // A name from the command line is used as given: no extension is added.
      if (game.storyfile.empty()) askForStoryName(game);
      openAndLoad(game);
      return;
    } catch (const BackToFilePrompt&) {
      // FailureHandler has emptied storyfile: the prompt follows.
    }
  }
}

void TitleScreen(Game& game) {
  Console& con = game.console;
  con.OverlayScreen();
  con.clearPage();
  const std::vector<std::string> lines = titleScreenLines(game.language);
  std::size_t from = 0;
  if (!game.title.empty() && lines.size() >= 3) {
    // The story's own name, underlined as the player's name is, in place of it.
    const std::string title = game.title.substr(0, 70);
    con.printLine(lines[0]);
    con.printLine("        " + title);
    con.printLine("       " + std::string(title.size() + 2, '-'));
    from = 3;
  }
  for (std::size_t i = from; i < lines.size(); ++i) con.printLine(lines[i]);
}

int ScanObjects(Game& game) { return ScanObjects(game.reader, game.objtable, game.savename); }

void FailureHandler(Game& game, int code) {
  Console& con = game.console;
  if (code == kFileNotFound) {
    switch (game.errcontext) {
      case 0:
        game.storyfile.clear();
        con.printLine(message(game.language, Msg::NoSuchFile));
        con.printLine();
        throw BackToFilePrompt{};
      case 1:
      case 2:
        con.MainScreen();
        con.printLine(message(game.language, game.errcontext == 1 ? Msg::SaveNameInvalid : Msg::LoadFileNotFound));
        game.errcontext = -1;
        return;
      default:
        return;
    }
  }
  con.printLine(errorLine(code));
  throw ProgramExit{1};
}

void ProgramEnd(Game& game, int status) {
  if (game.selfdelete == 1) {
    const std::string file(kProgramFile);
    // No program file here means there is nothing to delete: the run ends as usual.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) FailureHandler(game, failureCodeFromErrno(errno));
  }
  throw ProgramExit{status};
}

}  // namespace pagelot
