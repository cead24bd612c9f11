// Showing a paragraph on the story page: its text lines, its lettered options wrapped
// to 80 columns, and the pause after every twenty lines.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "option_wrap.h"

namespace pagelot {

struct Game;

// Text lines as stored, an empty line, then the options as "A) " + text. Prints nothing
// when the record collected neither text nor options.
void ShowPara(Game& game);

// The pause: "[Press any key for more..]" in light grey until a key, then erased, with
// the cursor back where the prompt stood.
void More(Game& game);

inline constexpr std::string_view kMorePrompt = "[Press any key for more..]";

}  // namespace pagelot
