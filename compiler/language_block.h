// The compiled game's own words in the story's language: Inform constants that
// "maingame.if" prints, written at the end of the include file for a story that is not
// in English. The game source holds the English ones (the same block, generated from the
// same table) for an include file that has none.
#pragma once

#include <string>

#include "build_values.h"  // BuildTarget
#include "messages.h"

namespace compiler {

// The block's lines, each ended by CR LF, Windows-1252 with Inform's "@{...}" escapes.
// Each message becomes the constants ___M_<key>_0, _1, ...: its text cut at its places,
// which the game fills in order. A Z5 story gets forms the Z-machine shows (a plain
// blank for a non-breaking one).
std::string languageBlock(pagelot::Language language, BuildTarget target);

// The block as "maingame.if" holds the English, between "#Ifndef ___LANGUAGE;" and
// "#Endif;" (lines ended by LF, as the game source is written).
std::string englishDefaultsBlock();

}  // namespace compiler
