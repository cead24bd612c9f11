// "scrivano --check | --walkthrough | --map | --stats STORY ...": loading the story,
// running the tool, printing its result and choosing the exit status.
#include "story_tools.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "command_parser.h"
#include "story_start.h"
#include "graph_layout.h"
#include "line_file.h"
#include "story_lines.h"
#include "text_codec.h"

namespace storycheck {

namespace {

// Loads the story or says why pagelot refuses it.
bool load(const std::string& path, StoryModel& story, bool withNameChecks = false) {
  const std::string refusal = pagelot::refusalForAuthor(loadStory(path, story, withNameChecks));
  if (refusal.empty()) return true;
  std::fprintf(stderr, "%s: %s\n", path.c_str(), refusal.c_str());
  return false;
}

int runCheck(const std::string& path, const CheckOptions& options) {
  StoryModel story;
  if (!load(path, story, true)) return 2;
  const CheckReport report = checkStory(story, options);
  for (const Finding& f : report.findings) std::cout << formatFinding(path, f) << '\n';
  std::cout << path << ": " << report.summary << '\n';
  // A check cut short by the budget counts as a warning.
  return report.errors + report.warnings > 0 || !report.exploration.complete ? 1 : 0;
}

int runWalkthrough(const std::string& path, const char* paragraph, const ExploreOptions& eo) {
  StoryModel story;
  if (!load(path, story)) return 2;
  const Exploration ex = explore(story, eo);
  const Step* best = nullptr;
  std::size_t bestLength = 0;
  std::string wanted;
  if (paragraph == nullptr) {
    if (ex.winReached) best = &ex.winEntry;
  } else {
    wanted = adv::utf8ToCp1252(paragraph);
    for (std::size_t r = 0; r < story.records.size(); ++r) {
      if (story.records[r].name != wanted || !ex.recordReached[r]) continue;
      const std::size_t length = walkthrough(story, ex, ex.firstEntry[r]).size();
      if (best == nullptr || length < bestLength) {
        best = &ex.firstEntry[r];
        bestLength = length;
      }
    }
  }
  if (best == nullptr) {
    const std::string what = paragraph == nullptr ? "wins" : "shows \"" + std::string(paragraph) + "\"";
    std::fprintf(stderr, "%s: no sequence of inputs from the start %s%s\n", path.c_str(), what.c_str(),
                 ex.complete ? "" : " within the states explored");
    return 1;
  }
  for (const std::string& line : walkthrough(story, ex, *best)) std::cout << adv::cp1252ToUtf8(line) << '\n';
  return 0;
}

int runMap(const std::string& path, const char* output, const ExploreOptions& eo) {
  StoryModel story;
  if (!load(path, story)) return 2;
  // The checker's findings drawn on it, as the editor's map draws them.
  CheckOptions co;
  co.maxStates = eo.maxStates;
  co.threads = eo.threads;
  co.progress = eo.progress;
  const CheckReport report = checkStory(story, co);
  StoryGraph map = storyGraph(story, report.exploration);
  drawFindings(map, story, report);
  if (output == nullptr) {
    std::cout << graphs::writeDot(map.graph);
    return 0;
  }
  const std::string out = output;
  const std::string ext = adv::toLower(std::filesystem::path(out).extension().string());
  std::string bytes;
  if (ext == ".dot" || ext == ".gv") {
    bytes = graphs::writeDot(map.graph);
  } else if (ext == ".svg" || ext == ".png") {
    // Graphviz's libraries lay the map out and draw it, as the editor's map window does.
    const graphs::Engine engine = graphs::quickEngine(map.graph);
    if (engine != graphs::Engine::Dot) {
      std::fprintf(stderr, "%s: %zu boxes and %zu arrows are too tangled for dot to lay out in a moment: laid out by %s\n",
                   path.c_str(), map.graph.nodes.size(), map.graph.edges.size(), graphs::engineName(engine));
    }
    const graphs::Layout layout = graphs::layOut(map.graph, engine);
    std::string error = layout.error;
    if (error.empty()) bytes = graphs::render(map.graph, layout, ext.substr(1), error);
    if (!error.empty()) {
      std::fprintf(stderr, "%s: Graphviz could not draw the map: %s\n", out.c_str(), error.c_str());
      return 1;
    }
  } else {
    std::fprintf(stderr, "%s: the map is written as .dot, .svg or .png\n", out.c_str());
    return 2;
  }
  adv::AtomicLineWriter file(out);
  if (file.open()) file.write(bytes);
  if (!file.commit()) {
    std::fprintf(stderr, "%s: cannot be written (%s)\n", out.c_str(), std::strerror(file.error()));
    return 1;
  }
  return 0;
}

int runStats(const std::string& path, const ExploreOptions& eo) {
  StoryModel story;
  if (!load(path, story)) return 2;
  std::size_t words = 0, options = 0, links = 0, wins = 0, losses = 0;
  for (const Record& rec : story.records) {
    bool win = false, die = false;
    for (std::uint32_t i = rec.header + 1; i < rec.end; ++i) {
      const std::string_view p = story.piece(i);
      switch (adv::firstChar(p)) {
        case adv::kOptionMark: ++options; break;
        case adv::kLinkMark: ++links; break;
        case adv::kPickUpMark: case adv::kDropMark: break;
        case '#':
          win = win || adv::flagWord(p) == adv::FlagWord::Win;
          die = die || adv::flagWord(p) == adv::FlagWord::Die;
          if (adv::flagWord(p) != adv::FlagWord::None) break;
          [[fallthrough]];
        default: {
          bool inWord = false;
          for (char c : p) {
            const bool blank = c == ' ' || c == '\t' || c == '\r';
            if (!blank && !inWord) ++words;
            inWord = !blank;
          }
        }
      }
    }
    wins += win;
    losses += die;
  }
  const Exploration ex = explore(story, eo);
  std::size_t reachable = 0;
  for (char r : ex.recordReached) reachable += r != 0;
  std::cout << "records: " << story.records.size() << '\n'
            << "words of text: " << words << '\n'
            << "options: " << options << '\n'
            << "links: " << links << '\n'
            << "objects: " << story.objtable.size() << '\n'
            << "winning paragraphs: " << wins << '\n'
            << "losing paragraphs: " << losses << '\n'
            << "reachable records: " << reachable << (ex.complete ? "" : " (at least)") << '\n'
            << "shortest win: ";
  if (ex.winReached) {
    std::cout << walkthrough(story, ex, ex.winEntry).size() << " inputs\n";
  } else {
    std::cout << (ex.complete ? "none" : "none found") << '\n';
  }
  return 0;
}

}  // namespace

int storyToolsFromCommandLine(int argc, char** argv, bool& handled) {
  handled = false;
  if (argc < 2) return 0;
  const std::string tool = argv[1];
  if (tool != "--check" && tool != "--walkthrough" && tool != "--map" && tool != "--stats") return 0;
  handled = true;
  const bool check = tool == "--check";
  std::string story, extra;
  std::uint64_t maxStates = CheckOptions().maxStates, threads = 0, randomGames = 0, seed = CheckOptions().seed;
  const char* summary = check                    ? kCheckSummary
                        : tool == "--walkthrough" ? kWalkthroughSummary
                        : tool == "--map"         ? kMapSummary
                                                  : kStatsSummary;
  adv::CommandParser parser("scrivano", tool, summary);
  parser.argument("STORY", story, "the story file (.adv)");
  if (tool == "--walkthrough")
    parser.argument("PARAGRAPH", extra, "the paragraph to reach (default: the nearest win)", false);
  if (tool == "--map")
    parser.argument("OUTPUT.dot|.svg|.png", extra, "where the map goes (default: DOT on standard output)", false);
  parser.number("--max-states", maxStates, "how many states of play to explore at most (default: as memory allows)");
  parser.number("--threads", threads, "how many threads explore (default: one per processor)");
  if (check) {
    parser.number("--random", randomGames, "plays this many random games when the states run out");
    parser.number("--seed", seed, "the seed of the random games");
  }
  if (const auto status = parser.parse(argc, argv, 2)) return *status;
  CheckOptions options;
  options.progress = ::isatty(2) == 1;
  options.maxStates = maxStates;
  options.threads = static_cast<unsigned>(std::min<std::uint64_t>(threads, 1024));
  options.randomGames = randomGames;
  options.seed = seed;
  if (check) return runCheck(story, options);
  ExploreOptions eo;
  eo.maxStates = options.maxStates;
  eo.threads = options.threads;
  eo.progress = options.progress;
  const char* given = extra.empty() ? nullptr : extra.c_str();
  if (tool == "--walkthrough") return runWalkthrough(story, given, eo);
  if (tool == "--map") return runMap(story, given, eo);
  return runStats(story, eo);
}

}  // namespace storycheck
