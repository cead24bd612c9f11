// The player a packed program is made of: the kit's interpreter, playing the story that
// lies in its own file, exactly as pagelot plays a story file.
#include <algorithm>
#include <cstdint>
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

// The story's title: the text of its "#end" line, read from the end of the story in the
// program's file; "" when there is none.
std::string packedTitle(const packer::PackedStory& packed) {
  std::FILE* f = std::fopen(kOwnFile, "rb");
  if (f == nullptr) return {};
  const std::int64_t tail = std::min<std::int64_t>(packed.length, 4096);
  std::string bytes(static_cast<std::size_t>(tail), '\0');
  const bool read = ::fseeko(f, static_cast<off_t>(packed.offset + packed.length - tail), SEEK_SET) == 0 &&
                    std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
  std::fclose(f);
  if (!read) return {};
  const std::size_t end = bytes.rfind("#end");
  if (end == std::string::npos || (end > 0 && bytes[end - 1] != '\n' && bytes[end - 1] != '\r')) return {};
  std::string title = bytes.substr(end + 4);
  title.erase(std::min(title.find('\r'), title.find('\n')));
  title.erase(0, title.find_first_not_of(' '));
  title.erase(title.find_last_not_of(' ') + 1);
  return title;
}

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
  game.title = packedTitle(packed);
  if (game.title.empty()) game.title = name;
  const int status = pagelot::runProgram(game);
  frontend->shutdown();
  return status;
}
