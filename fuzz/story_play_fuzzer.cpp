// Fuzz target: a story played through pagelot's core.
// Input: the story file's bytes, a NUL, then the script. A script beginning with a tab is
// key presses on the screen console (see fuzz::pressKeys, at most kKeys); any other is
// lines (LF between them, at most kMoves) read in plain mode, as on a pipe. When the
// script runs out, input ends as it does at the end of a pipe.
#include "console.h"
#include "fuzz_support.h"
#include "game.h"
#include "run.h"
#include "scripted_frontend.h"

namespace {
constexpr std::size_t kMoves = 48;
constexpr std::size_t kKeys = 2000;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = fuzz::splitParts(fuzz::asText(data, size), 2);
  fuzz::ScratchDir& dir = fuzz::ScratchDir::enter();
  dir.clear();
  dir.write("f.adv", parts[0]);

  pagelot::ScriptedFrontend keys;
  fuzz::LineScript lines;
  const bool keyMode = !parts[1].empty() && parts[1][0] == '\t';
  if (keyMode) {
    fuzz::pressKeys(keys, fuzz::confined(parts[1].substr(1)), kKeys);
  } else {
    for (std::string_view line : fuzz::scriptLines(parts[1], kMoves)) lines.add(fuzz::confined(line));
  }
  pagelot::Console console(keyMode ? static_cast<pagelot::Frontend&>(keys) : lines);
  pagelot::Game game(console);
  game.commandLine = "f.adv";
  (void)pagelot::runProgram(game);
  return 0;
}
