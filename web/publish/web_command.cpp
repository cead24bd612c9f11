// "scrivano --web STORY [--output FILE] [--language LL]".
#include "web_command.h"

#include <cstdio>
#include <optional>
#include <string>

#include "story_language.h"
#include "web_page.h"

namespace webpage {

int webFromCommandLine(int argc, char** argv) {
  std::string story, page;
  std::optional<pagelot::Language> language;
  bool wrong = false;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--output" && i + 1 < argc && page.empty()) {
      page = argv[++i];
    } else if (arg == "--language" && i + 1 < argc && !language) {
      std::string error;
      language = pagelot::languageOption(argv[++i], error);
      if (!language) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
        return 2;
      }
    } else if (story.empty() && !arg.empty() && arg.rfind("--", 0) != 0) {
      story = arg;
    } else {
      wrong = true;
    }
  }
  if (wrong || story.empty()) {
    std::fprintf(stderr, "usage: %s --web STORY [--output FILE] [--language LL]\n", argv[0]);
    return 2;
  }
  if (page.empty()) page = defaultPagePath(story);
  const Published published = publishWebPage(story, page, kitTemplatePath(), language);
  if (!published.ok) {
    std::fprintf(stderr, "%s\n", published.message.c_str());
    if (published.refused) std::fprintf(stderr, "%s: no web page was written.\n", story.c_str());
    return 1;
  }
  std::printf("Wrote the web page %s\n", page.c_str());
  return 0;
}

}  // namespace webpage
