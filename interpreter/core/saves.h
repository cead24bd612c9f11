// Saved games: the SAVE and RESTORE dialogs and the save file.
#pragma once

namespace pagelot {

struct Game;

void SaveDialog(Game& game);
void RestoreDialog(Game& game);

}  // namespace pagelot
