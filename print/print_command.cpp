// The command line of the two print commands: the options, then the report in the form
// compilers use ("STORY: ..."), so that it reads well in a terminal and in a log.
#include "print_command.h"

#include <glib.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "print_edition.h"
#include "story_language.h"

namespace print {

namespace {

int usage(bool epub) {
  std::fprintf(stderr, "usage: scrivano %s %s\n", epub ? "--epub" : "--print", epub ? kEpubUsage : kPrintUsage);
  return 2;
}

bool number(const char* text, std::uint64_t& value) {
  const char* end = text + std::strlen(text);
  auto [p, ec] = std::from_chars(text, end, value);
  return ec == std::errc() && p == end && p != text;
}

}  // namespace

int printFromCommandLine(int argc, char** argv) {
  const bool epub = std::strcmp(argv[1], "--epub") == 0;
  PrintRequest request;
  request.format = epub ? Format::Epub : Format::Pdf;
  bool haveStory = false;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--output" && hasValue) {
      request.output = argv[++i];
    } else if (arg == "--seed" && hasValue) {
      if (!number(argv[++i], request.seed)) return usage(epub);
    } else if (arg == "--max-states" && hasValue) {
      std::uint64_t n = 0;
      if (!number(argv[++i], n) || n == 0) return usage(epub);
      request.maxStates = static_cast<std::size_t>(n);
    } else if (arg == "--page" && hasValue && !epub) {
      const auto size = pageSizeNamed(argv[++i]);
      if (!size) return usage(epub);
      request.pageSize = *size;
    } else if (arg == "--language" && hasValue && !request.language) {
      std::string error;
      request.language = pagelot::languageOption(argv[++i], error);
      if (!request.language) {
        std::fprintf(stderr, "scrivano: %s\n", error.c_str());
        return 2;
      }
    } else if ((arg == "--title" || arg == "--author") && hasValue) {
      const char* text = argv[++i];
      if (!g_utf8_validate(text, -1, nullptr)) {
        std::fprintf(stderr, "scrivano: %s must be UTF-8 text\n", arg.c_str());
        return 2;
      }
      (arg == "--title" ? request.title : request.author) = text;
    } else if (!arg.empty() && arg[0] != '-' && !haveStory) {
      request.story = arg;
      haveStory = true;
    } else {
      return usage(epub);
    }
  }
  if (!haveStory) return usage(epub);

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
