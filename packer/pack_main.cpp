// pagelot-pack: packs a story into one program that plays it, standing where Jzexe stands
// in "exer.bat" (its first argument is the Z-code path; the program is named after it).
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "command_options.h"
#include "packing.h"
#include "story_language.h"

namespace {

constexpr const char* kUsage =
    "usage: pagelot-pack ZCODE.z5 [STORY]   pack STORY (ZCODE.adv when not given) into the\n"
    "                                        program ZCODE, which plays it with nothing else\n"
    "       pagelot-pack --language LL ZCODE.z5 [STORY]\n"
    "                                        the program speaks en, de, fr, it or es,\n"
    "                                        whatever the story's settings say\n"
    "       pagelot-pack --help | --version\n";

}  // namespace

int main(int argc, char** argv) {
  std::optional<pagelot::Language> language;
  if (argc >= 2 && std::string_view(argv[1]) == "--language") {
    std::string error = "--language needs a value";
    if (argc >= 3) language = pagelot::languageOption(argv[2], error);
    if (!language) {
      std::fprintf(stderr, "pagelot-pack: %s\n%s", error.c_str(), kUsage);
      return 2;
    }
    argc -= 2;
    argv += 2;
  }
  if (argc >= 2) {
    const adv::CommonOption answer = adv::answerCommonOption("pagelot-pack", kUsage, argv[1], false);
    if (answer != adv::CommonOption::None) return adv::commonOptionStatus(answer);
  }
  if (argc < 2 || argc > 3) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::string zcode = argv[1];
  const std::string story = argc == 3 ? std::string(argv[2]) : packer::storyPathFor(zcode);
  const packer::PackResult result = packer::packStory(zcode, story, packer::kitPlayerPath(), language);
  std::fprintf(result.ok ? stdout : stderr, "pagelot-pack: %s\n", result.message.c_str());
  return result.ok ? 0 : 1;
}
