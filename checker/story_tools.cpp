// "scrivano --check | --walkthrough | --map | --stats | --reached STORY ...": loading the story,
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
#include <optional>

#include "command_parser.h"
#include "story_start.h"
#include "graph_layout.h"
#include "line_file.h"
#include "story_facts.h"
#include "story_tests_run.h"
#include "story_lines.h"
#include "text_codec.h"

namespace storycheck {

namespace {

// Loads the story or says why pagelot refuses it.
bool load(const std::string& path, StoryModel& story, bool withNameChecks = false) {
  const std::string refusal = loadStory(path, story, withNameChecks);
  if (refusal.empty()) return true;
  std::fprintf(stderr, "%s: %s\n", path.c_str(), refusalInWords(story, refusal).c_str());
  return false;
}

// A paragraph asked for by name that has no record: said so, with a paragraph whose
// name differs only in capitals when there is one. False then.
bool paragraphExists(const std::string& path, const StoryModel& story, const std::string& wanted) {
  if (story.hasRecord(wanted)) return true;
  std::string message = "no paragraph is named " + storycheck::quoted(wanted);
  const std::string upper = adv::toUpper(wanted);
  for (const Record& rec : story.records) {
    if (adv::toUpper(rec.name) == upper) {
      message += "; did you mean " + storycheck::quoted(rec.name) + "?";
      break;
    }
  }
  std::fprintf(stderr, "%s: %s\n", path.c_str(), adv::cp1252ToUtf8(message).c_str());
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

// The walkthrough kept in the story's tests file as the test `name`.
int saveWalkthroughTest(const StoryModel& story, const std::string& path, const char* paragraph,
                        const std::string& name, const std::vector<std::string>& lines) {
  std::string testName = name;
  if (testName.empty()) testName = paragraph == nullptr ? "Walkthrough" : "Walkthrough to " + adv::utf8ToCp1252(paragraph);
  const std::string testsPath = storytests::testsPathFor(path);
  bool replaced = false;
  const std::string error = storytests::savePlayAsTest(story, testsPath, testName, lines, replaced);
  if (!error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::cout << testsPath << ": test \"" << adv::cp1252ToUtf8(testName) << "\" " << (replaced ? "replaced" : "added")
            << " (" << lines.size() << " inputs)\n";
  return 0;
}

int runWalkthrough(const std::string& path, const char* paragraph, const ExploreOptions& eo,
                   const std::optional<std::string>& saveTest) {
  StoryModel story;
  if (!load(path, story)) return 2;
  const std::string wanted = paragraph == nullptr ? std::string() : adv::utf8ToCp1252(paragraph);
  if (paragraph != nullptr && !paragraphExists(path, story, wanted)) return 2;
  const Exploration ex = explore(story, eo);
  const Step* best = nullptr;
  std::size_t bestLength = 0;
  if (paragraph == nullptr) {
    if (ex.winReached) best = &ex.winEntry;
  } else {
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
  const std::vector<std::string> lines = walkthrough(story, ex, *best);
  if (saveTest) return saveWalkthroughTest(story, path, paragraph, adv::utf8ToCp1252(*saveTest), lines);
  for (const std::string& line : lines) std::cout << adv::cp1252ToUtf8(line) << '\n';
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

std::string minutes(std::size_t words) {
  const std::size_t m = readingMinutes(words);
  return std::to_string(m) + (m == 1 ? " minute" : " minutes");
}

int runStats(const std::string& path, const ExploreOptions& eo) {
  StoryModel story;
  if (!load(path, story)) return 2;
  const StoryCounts c = storyCounts(story, eo);
  std::cout << "records: " << c.records << '\n'
            << "words of prose: " << c.words << '\n'
            << "reading time: " << minutes(c.words) << " at 200 words a minute\n"
            << "options: " << c.options << '\n'
            << "links: " << c.links << '\n'
            << "objects: " << c.objects << '\n'
            << "winning paragraphs: " << c.winning << '\n'
            << "losing paragraphs: " << c.losing << '\n'
            << "dead ends: " << c.deadEnds << (c.complete ? "" : " (at least)") << '\n'
            << "reachable records: " << c.reachable << (c.complete ? "" : " (at least)") << '\n'
            << "shortest win: ";
  if (!c.won) {
    std::cout << (c.complete ? "none" : "none found") << '\n';
    return 0;
  }
  std::cout << c.shortestInputs << " inputs\n"
            << "shortest winning play: " << c.shortestParagraphs << " paragraphs, " << c.shortestWords << " words, "
            << minutes(c.shortestWords) << '\n'
            << "longest winning play: " << c.longestParagraphs << " paragraphs, " << c.longestWords << " words, "
            << minutes(c.longestWords) << (c.complete ? "" : " (of the states explored)") << '\n';
  return 0;
}

std::string objectList(const std::vector<std::string>& objects) {
  if (objects.empty()) return "(nothing)";
  std::string s;
  for (const std::string& o : objects) s += (s.empty() ? "" : ", ") + adv::cp1252ToUtf8(o);
  return s;
}

int runReached(const std::string& path, const char* paragraph, const ExploreOptions& eo) {
  StoryModel story;
  if (!load(path, story)) return 2;
  const std::string wanted = adv::utf8ToCp1252(paragraph);
  if (!paragraphExists(path, story, wanted)) return 2;
  const ReachedWith r = reachedWith(story, wanted, eo);
  const std::string name = adv::cp1252ToUtf8(storycheck::quoted(wanted));
  const char* unsure = r.complete ? "" : " within the states explored";
  if (!r.reachable) {
    std::cout << name << " is not reachable: no sequence of inputs from the start shows it" << unsure << '\n';
    return 1;
  }
  if (!r.sets.empty()) {
    std::cout << name << " is reached with " << r.sets.size() << " different "
              << (r.sets.size() == 1 ? "set" : "sets") << " of objects and flags" << unsure << ":\n";
    for (const auto& set : r.sets) std::cout << "  " << objectList(set) << '\n';
    std::cout << "always carried: " << objectList(r.always) << '\n'
              << "sometimes carried: " << objectList(r.sometimes) << '\n'
              << "never carried: " << objectList(r.never) << '\n';
  }
  if (r.inPassing) {
    std::cout << name << (r.sets.empty() ? " is" : " is also")
              << " passed through on the way to another paragraph (a divert or return), with no prompt there\n";
  }
  return 0;
}

}  // namespace

int storyToolsFromCommandLine(int argc, char** argv, bool& handled) {
  handled = false;
  if (argc < 2) return 0;
  const std::string tool = argv[1];
  if (tool != "--check" && tool != "--walkthrough" && tool != "--map" && tool != "--stats" && tool != "--reached") {
    return 0;
  }
  handled = true;
  const bool check = tool == "--check";
  std::string story, extra, target;
  std::uint64_t maxStates = CheckOptions().maxStates, threads = 0, randomGames = 0, seed = CheckOptions().seed;
  const char* summary = check                    ? kCheckSummary
                        : tool == "--walkthrough" ? kWalkthroughSummary
                        : tool == "--map"         ? kMapSummary
                        : tool == "--reached"     ? kReachedSummary
                                                  : kStatsSummary;
  adv::CommandParser parser("scrivano", tool, summary);
  parser.argument("STORY", story, "the story file (.adv)");
  std::optional<std::string> saveTest;
  if (tool == "--walkthrough") {
    parser.argument("PARAGRAPH", extra, "the paragraph to reach (default: the nearest win)", false);
    parser.optionalText("--save-test", saveTest, "TEST",
                        "keeps the walkthrough in the story's tests file as the test TEST (default: \"Walkthrough\")");
  }
  if (tool == "--reached") parser.argument("PARAGRAPH", extra, "the paragraph whose carried objects are told");
  if (tool == "--map")
    parser.argument("OUTPUT.dot|.svg|.png", extra, "where the map goes (default: DOT on standard output)", false);
  if (check) {
    parser.choice("--for", target, {"z5", "glulx", "exe"},
                  "checks for that compiled game: names only its build refuses are errors, not warnings");
  }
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
  options.target = target == "z5"      ? BuildTarget::Z5
                   : target == "glulx" ? BuildTarget::Glulx
                   : target == "exe"   ? BuildTarget::Exe
                                       : BuildTarget::None;
  if (check) return runCheck(story, options);
  ExploreOptions eo;
  eo.maxStates = options.maxStates;
  eo.threads = options.threads;
  eo.progress = options.progress;
  const char* given = extra.empty() ? nullptr : extra.c_str();
  if (tool == "--walkthrough") return runWalkthrough(story, given, eo, saveTest);
  if (tool == "--map") return runMap(story, given, eo);
  if (tool == "--reached") return runReached(story, given, eo);
  return runStats(story, eo);
}

}  // namespace storycheck
