// Saved games: the SAVE and RESTORE dialogs on the console. The save file itself, and
// how a typed name becomes its name, are the play rules' (saved_game.h).
#include "saves.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "console.h"
#include "game.h"
#include "saved_game.h"
#include "startup.h"
#include "text_codec.h"

namespace pagelot {

namespace {

// The listing offered by "*": no saved game is no failure here, the dialog asks again.
void listSaves(Console& con) {
  (void)con.ListFiles("*.sav");
  con.printLine();
}

// The typed name made into the save file's name, each dot announced.
std::string saveFileName(Game& game, const std::string& typed, const std::string& savename) {
  SaveName formed = formSaveName(typed, savename);
  for (int i = 0; i < formed.dots; ++i) game.console.printLine(message(game.language, Msg::ConvertingDot));
  return std::move(formed.name);
}

}  // namespace

void SaveDialog(Game& game) {
  Console& con = game.console;
  con.OverlayScreen();
  con.clearPage();
  game.errcontext = 1;
  std::string typed;
  for (;;) {
    for (const std::string& line : saveDialogLines(game.savename, game.language)) con.printLine(line);
    typed = con.InputField(message(game.language, Msg::NamePrompt));
    if (adv::toUpper(typed) == kCancelAnswer) return;
    if (typed != kListAnswer) break;
    listSaves(con);
  }

  // The default offered next time is the name formed now, whether or not the save works.
  game.savename = saveFileName(game, typed, game.savename);
  const std::string& name = game.savename;
  if (!staysInCurrentDirectory(name)) {
    FailureHandler(game, kFileNotFound);
    return;
  }
  // Typed names are Windows-1252; the file system's names are UTF-8.
  const int err = writeSaveFile(adv::cp1252ToUtf8(name), game.reader.length(), game.prevpara, game.objtable);
  if (err != 0) {
    if (err == ENOENT) {  // the name or its folder does not exist: the name is refused
      FailureHandler(game, kFileNotFound);
      return;
    }
    game.errcontext = -1;
    con.MainScreen();
    con.printLine(say(game.language, Msg::CouldNotSave, {std::strerror(err)}));
    return;
  }
  con.MainScreen();
  con.printLine(savedAsLine(name, game.language));
}

void RestoreDialog(Game& game) {
  Console& con = game.console;
  con.OverlayScreen();
  con.clearPage();
  game.errcontext = 2;
  std::string typed;
  for (;;) {
    con.printLine(restoreDialogLine(game.savename, game.language));
    typed = con.InputField(message(game.language, Msg::NamePrompt));
    if (typed == kListAnswer) {
      listSaves(con);
      continue;
    }
    if (adv::toUpper(typed) == kCancelAnswer) return;
    break;
  }

  const std::string name = saveFileName(game, typed, game.savename);
  if (!staysInCurrentDirectory(name)) {
    FailureHandler(game, kFileNotFound);
    return;
  }
  SavedGame saved;
  switch (loadSaveFile(adv::cp1252ToUtf8(name), game.reader.length(), game.objtable, saved)) {
    case LoadResult::NotFound:
      FailureHandler(game, kFileNotFound);
      return;
    case LoadResult::Invalid:
      con.MainScreen();
      con.printLine(message(game.language, Msg::InvalidSaveFile));
      return;
    case LoadResult::Unreadable:
      game.errcontext = -1;
      con.MainScreen();
      con.printLine(say(game.language, Msg::CouldNotLoad, {saved.problem}));
      return;
    case LoadResult::Loaded:
      break;
  }
  game.nextpara = std::move(saved.paragraph);
  game.objtable = std::move(saved.objects);
  con.MainScreen();
  con.printLine(loadedFromLine(name, game.language));
  con.printLine();
}

}  // namespace pagelot
