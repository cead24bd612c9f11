// The command line of the two print commands: the options, then the report in the form
// compilers use ("STORY: ..."), so that it reads well in a terminal and in a log.
#include "print_command.h"

#include <glib.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "command_parser.h"
#include "edition_facts.h"
#include "page_size.h"
#include "print_edition.h"
#include "story_language.h"
#include "story_settings.h"

namespace print {

int printFromCommandLine(int argc, char** argv) {
  const bool epub = std::strcmp(argv[1], "--epub") == 0;
  PrintRequest request;
  request.format = epub ? Format::Epub : Format::Pdf;
  // Empty when not given: the story's settings, then the defaults, stand in for them.
  std::string page, title, author;
  std::uint64_t maxStates = request.maxStates;
  adv::CommandParser parser("scrivano", epub ? "--epub" : "--print", epub ? kEpubSummary : kPrintSummary);
  parser.argument("STORY", request.story, "the story file (.adv)");
  parser.text("--output", request.output, "FILE",
              epub ? "where the book goes (default: the story's name with .epub)"
                   : "where the book goes (default: the story's name with .pdf)");
  parser.number("--seed", request.seed, "shuffles the section numbers given for the first time (default 1)");
  if (!epub)
    parser.choice("--page", page, {"a5", "6x9", "letter"},
                  "the page size: A5, 6 x 9 inches or US Letter (default: the story's settings, else a5)");
  parser.text("--title", title, "TEXT",
              "the title on the cover, kept in the story's settings (default: the settings', else its own)");
  parser.text("--author", author, "TEXT", "the author's name on the cover, kept in the story's settings");
  parser.flag("--renumber", request.renumber,
              "numbers every section afresh from the seed, replacing the numbers file STORY.numbers");
  std::string language;
  parser.choice("--language", language, pagelot::kLanguageOptionCodes, pagelot::kLanguageOptionHelp);
  parser.number("--max-states", maxStates, "how many states of play to explore for the sections", 1);
  if (const auto status = parser.parse(argc, argv, 2)) return *status;
  request.seedGiven = parser.given("--seed");
  request.language = pagelot::languageNamed(language);
  request.maxStates = static_cast<std::size_t>(maxStates);
  for (const auto& [name, text] : {std::pair{"--title", &title}, std::pair{"--author", &author}})
    if (!g_utf8_validate(text->c_str(), -1, nullptr)) return parser.refuse(std::string(name) + " must be UTF-8 text");
  // A title or author given is kept in the story's settings, for the next edition and the
  // web page.
  if (!title.empty() || !author.empty()) {
    std::string keptTitle = title, keptAuthor = author;
    if (const std::string note = adv::rememberTitleAndAuthor(request.story, keptTitle, keptAuthor); !note.empty())
      std::fprintf(stderr, "%s\n", note.c_str());
  }
  // The story's settings file, beside it; a damaged one is named and left out.
  const std::string settingsPath = adv::settingsPathFor(request.story);
  const adv::SettingsRead read = adv::readStorySettings(settingsPath);
  if (read.damaged) {
    for (const std::string& problem : read.problems) std::fprintf(stderr, "%s\n", problem.c_str());
    std::fprintf(stderr, "%s: warning: the settings file %s is damaged; its settings are not used\n",
                 request.story.c_str(), settingsPath.c_str());
  }
  const auto given = [](const std::string& value) {
    return value.empty() ? std::nullopt : std::optional<std::string>(value);
  };
  request.title = adv::chooseSetting(given(title), read.settings, adv::kSettingTitle, "");
  request.author = adv::chooseSetting(given(author), read.settings, adv::kSettingAuthor, "");
  page = adv::chooseSetting(given(page), read.settings, adv::kSettingPrintPage, pageSizeName(request.pageSize));
  if (const auto size = pageSizeNamed(page)) request.pageSize = *size;

  const PrintResult result = printEdition(request);
  const char* story = request.story.c_str();
  for (const std::string& line : result.report) std::printf("%s: %s\n", story, line.c_str());
  if (!result.written) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s: error: %s\n", story, result.error.c_str());
    for (const std::string& line : result.errors) std::fprintf(stderr, "%s\n", line.c_str());
    return 1;
  }
  std::printf("%s: %s\n", story, result.summary.c_str());
  return 0;
}

}  // namespace print
