// The command line of the two print commands: the options, then the report in the form
// compilers use ("STORY: ..."), so that it reads well in a terminal and in a log.
#include "print_command.h"

#include <glib.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "command_parser.h"
#include "edition_facts.h"
#include "page_size.h"
#include "print_edition.h"

namespace print {

int printFromCommandLine(int argc, char** argv) {
  const bool epub = std::strcmp(argv[1], "--epub") == 0;
  PrintRequest request;
  request.format = epub ? Format::Epub : Format::Pdf;
  std::string page = pageSizeName(request.pageSize);
  std::uint64_t maxStates = request.maxStates;
  adv::CommandParser parser("scrivano", epub ? "--epub" : "--print", epub ? kEpubSummary : kPrintSummary);
  parser.argument("STORY", request.story, "the story file (.adv)");
  parser.text("--output", request.output, "FILE",
              epub ? "where the book goes (default: the story's name with .epub)"
                   : "where the book goes (default: the story's name with .pdf)");
  parser.number("--seed", request.seed, "shuffles the section numbers given for the first time (default 1)");
  if (!epub) parser.choice("--page", page, {"a5", "6x9", "letter"},
                            "the page size: A5, 6 x 9 inches or US Letter (default a5)");
  parser.text("--title", request.title, "TEXT", "the title on the cover (default: the story's own)");
  parser.text("--author", request.author, "TEXT", "the author's name on the cover");
  parser.flag("--renumber", request.renumber,
              "numbers every section afresh from the seed, replacing the numbers file STORY.numbers");
  parser.number("--max-states", maxStates, "how many states of play to explore for the sections", 1);
  if (const auto status = parser.parse(argc, argv, 2)) return *status;
  request.seedGiven = parser.given("--seed");
  request.pageSize = *pageSizeNamed(page);
  if (const std::string note = adv::rememberTitleAndAuthor(request.story, request.title, request.author); !note.empty())
    std::fprintf(stderr, "%s\n", note.c_str());
  request.maxStates = static_cast<std::size_t>(maxStates);
  for (const auto& [name, text] : {std::pair{"--title", &request.title}, std::pair{"--author", &request.author}})
    if (!g_utf8_validate(text->c_str(), -1, nullptr)) return parser.refuse(std::string(name) + " must be UTF-8 text");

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
