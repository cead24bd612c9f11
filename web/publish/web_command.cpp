// "scrivano --web STORY [--output FILE] [--language LL]".
#include "web_command.h"

#include <cstdio>
#include <string>

#include "command_parser.h"
#include "edition_facts.h"
#include "story_language.h"
#include "web_page.h"

namespace webpage {

int webFromCommandLine(int argc, char** argv) {
  std::string story, page;
  adv::CommandParser parser("scrivano", "--web", kWebSummary);
  PageFacts facts;
  parser.argument("STORY", story, "the story file (.adv)");
  parser.text("--output", page, "FILE", "where the page goes (default: the story's name with .html)");
  parser.text("--title", facts.title, "TEXT", "the page's title (kept in the story's settings; default: the story's own)");
  parser.text("--author", facts.author, "TEXT", "the author's name under the title (kept in the story's settings)");
  std::string language;
  parser.choice("--language", language, pagelot::kLanguageOptionCodes, pagelot::kLanguageOptionHelp);
  if (const auto status = parser.parse(argc, argv, 2)) return *status;
  if (page.empty()) page = defaultPagePath(story);
  if (const std::string note = adv::rememberTitleAndAuthor(story, facts.title, facts.author); !note.empty())
    std::fprintf(stderr, "%s\n", note.c_str());
  const Published published =
      publishWebPage(story, page, kitTemplatePath(), pagelot::languageNamed(language), facts);
  if (!published.ok) {
    std::fprintf(stderr, "%s\n", published.message.c_str());
    if (published.refused) std::fprintf(stderr, "%s: no web page was written.\n", story.c_str());
    return 1;
  }
  std::printf("Wrote the web page %s\n", page.c_str());
  return 0;
}

}  // namespace webpage
