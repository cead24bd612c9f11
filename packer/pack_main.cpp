// pagelot-pack: packs a story into one program that plays it, standing where Jzexe stands
// in "exer.bat" (its first argument is the Z-code path; the program is named after it).
#include <cstdio>
#include <string>

#include "command_parser.h"
#include "packing.h"
#include "story_language.h"

// Turns the command line into one of two packing calls and reports the outcome. The parser fills
// the local strings, which are then checked as a pair before any packing. A success is printed to
// stdout with exit status 0, a failure to stderr with 1.
int main(int argc, char** argv) {
  std::string zcode, story, alone;
  adv::CommandParser parser("pagelot-pack", "",
                            "Packs a story and its player into one program, named after ZCODE, that plays it alone.");
  parser.argument("ZCODE.z5", zcode, "the Z-code game the program is named after (as Jzexe is given it)", false);
  parser.argument("STORY", story, "the story packed (default: ZCODE with .adv)", false);
  parser.text("--from-story", alone, "STORY", "packs STORY as saved, with no Z-code game: the program is named after it");
  std::string language;
  parser.choice("--language", language, pagelot::kLanguageOptionCodes, pagelot::kLanguageOptionHelp);
  parser.version();
  if (const auto status = parser.parse(argc, argv, 1)) return *status;
  // Equal means neither or both were given, so exactly one gets past here. With no arguments both
  // are empty and ZCODE.z5 is reported missing; "exer.z5" with --from-story is refused as both.
  if (alone.empty() == zcode.empty())
    return parser.refuse(alone.empty() ? "ZCODE.z5 is missing" : "give ZCODE.z5 or --from-story, not both");
  if (story.empty()) story = packer::storyPathFor(zcode);
  const auto spoken = pagelot::languageNamed(language);
  // The check above guarantees that an empty alone comes with a non-empty zcode.
  const packer::PackResult result = alone.empty() ? packer::packStory(zcode, story, packer::kitPlayerPath(), spoken)
                                                  : packer::packStoryAlone(alone, packer::kitPlayerPath(), spoken);
  std::fprintf(result.ok ? stdout : stderr, "pagelot-pack: %s\n", result.message.c_str());
  return result.ok ? 0 : 1;
}
