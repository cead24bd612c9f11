// The player a packed program is made of: the kit's interpreter, playing the story that
// lies in its own file, exactly as pagelot plays a story file.
#include <cstdio>
#include <memory>
#include <string>

#include "command_parser.h"
#include "console.h"
#include "frontend.h"
#include "game.h"
#include "packed_story.h"
#include "run.h"

namespace {

// The running program's file, whatever it is called and wherever it was copied.
constexpr const char* kOwnFile = "/proc/self/exe";

std::string baseName(const char* path) {
  const std::string text = path != nullptr && *path != '\0' ? path : "pagelot-player";
  return text.substr(text.rfind('/') + 1);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string name = baseName(argv[0]);
  bool lineModeAsked = false;
  adv::CommandParser parser(name, "", "Plays the story packed into this program.");
  parser.flag("--plain", lineModeAsked, "line mode, even in a terminal: a scroll of lines, each key wait answered by Enter");
  parser.version();
  if (const auto status = parser.parse(argc, argv, 1)) return *status;
  packer::PackedStory packed;
  if (const std::string problem = packer::findPackedStory(kOwnFile, packed); !problem.empty()) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), problem.c_str());
    return 1;
  }

  std::unique_ptr<pagelot::Frontend> frontend = pagelot::makeFrontend(lineModeAsked);
  pagelot::Console console(*frontend);
  pagelot::Game game(console);
  game.commandLine = kOwnFile;
  game.storyWindow = {packed.offset, packed.length};
  game.languageOption = pagelot::languageNamed(packed.language);
  const int status = pagelot::runProgram(game);
  frontend->shutdown();
  return status;
}
