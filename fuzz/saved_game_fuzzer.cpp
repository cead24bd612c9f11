// Fuzz target: a saved game restored against a story, then played on in plain mode.
// Input: the story's bytes, a NUL, the save file's bytes, a NUL, the lines typed after the
// restore (LF between them, at most kMoves). A save whose first byte is odd gets the
// story's true length line in place of that byte, so that most inputs pass the length
// check and reach the rest of the file.
#include "console.h"
#include "fuzz_support.h"
#include "game.h"
#include "run.h"
#include "startup.h"

namespace {
constexpr std::size_t kMoves = 24;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = fuzz::splitParts(fuzz::asText(data, size), 3);
  fuzz::ScratchDir& dir = fuzz::ScratchDir::enter();
  dir.clear();
  dir.write("f.adv", parts[0]);
  std::string save(parts[1]);
  if (!save.empty() && (static_cast<unsigned char>(save[0]) & 1) != 0) {
    save = pagelot::numberForm(static_cast<long long>(parts[0].size())) + "\r\n" + save.substr(1);
  }
  dir.write("g.sav", save);

  fuzz::LineScript lines;
  lines.add("R");
  lines.add("g");
  for (std::string_view line : fuzz::scriptLines(parts[2], kMoves)) lines.add(fuzz::confined(line));
  pagelot::Console console(lines);
  pagelot::Game game(console);
  game.commandLine = "f.adv";
  (void)pagelot::runProgram(game);
  return 0;
}
