// The player a packed program is made of: the kit's interpreter, playing the story that
// lies in its own file, exactly as pagelot plays a story file.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "command_options.h"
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
  const std::string usage = "usage: " + name + "             play the story packed into this program\n" +
                            "       " + name + " --plain     play it in line mode, even in a terminal\n" +
                            "       " + name + " --help | --version\n";
  const bool lineModeAsked = argc >= 2 && std::string_view(argv[1]) == "--plain";
  if (lineModeAsked) {
    --argc;
    ++argv;
  }
  if (argc >= 2) {
    const adv::CommonOption answer = adv::answerCommonOption(name, usage, argv[1], false);
    if (answer != adv::CommonOption::None) return adv::commonOptionStatus(answer);
    std::fputs(usage.c_str(), stderr);
    return 2;
  }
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
