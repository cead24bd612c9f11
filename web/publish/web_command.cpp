// "scrivano --web STORY [--output FILE] [--language LL]".
#include "web_command.h"

#include <cstdio>
#include <string>

#include "command_parser.h"
#include "story_language.h"
#include "web_page.h"

namespace webpage {

int webFromCommandLine(int argc, char** argv) {
  std::string story, page;
  adv::CommandParser parser("scrivano", "--web", kWebSummary);
  parser.argument("STORY", story, "the story file (.adv)");
  parser.text("--output", page, "FILE", "where the page goes (default: the story's name with .html)");
  std::string language;
  parser.choice("--language", language, pagelot::kLanguageOptionCodes, pagelot::kLanguageOptionHelp);
  if (const auto status = parser.parse(argc, argv, 2)) return *status;
  if (page.empty()) page = defaultPagePath(story);
  const Published published = publishWebPage(story, page, kitTemplatePath(), pagelot::languageNamed(language));
  if (!published.ok) {
    std::fprintf(stderr, "%s\n", published.message.c_str());
    if (published.refused) std::fprintf(stderr, "%s: no web page was written.\n", story.c_str());
    return 1;
  }
  std::printf("Wrote the web page %s\n", page.c_str());
  return 0;
}

}  // namespace webpage
