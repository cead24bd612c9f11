// Showing a paragraph on the story page: its text lines, its lettered options wrapped
// to 80 columns, and the pause after every twenty lines.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pagelot {

struct Game;

// Text lines as stored, an empty line, then the options as "A) " + text. Prints nothing
// when the record collected neither text nor options.
void ShowPara(Game& game);

// Most lines one option may take on screen.
inline constexpr int kMaxWrappedLines = 12;

// Fits an option text behind its three-character label into 80 columns: fills
// wrapped[0..n-1] and returns n (1 to 12). A word too long for a line is cut at the
// line's end; lines beyond the twelfth are dropped.
int FNWrap(std::string_view text, std::array<std::string, kMaxWrappedLines>& wrapped);

// The pause: "[Press any key for more..]" in light grey until a key, then erased, with
// the cursor back where the prompt stood.
void More(Game& game);

inline constexpr std::string_view kMorePrompt = "[Press any key for more..]";

}  // namespace pagelot
