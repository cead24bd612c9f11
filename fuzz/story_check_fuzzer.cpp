// Fuzz target: the story checker on an arbitrary story file: loading, the findings, the
// map, and walkthroughs. When the checker finds a way to win, pagelot's core plays that
// walkthrough and must win: the two programs share the play rules and must agree.
#include <cstdlib>

#include "console.h"
#include "fuzz_support.h"
#include "game.h"
#include "run.h"
#include "story_facts.h"
#include "story_tools.h"

namespace {

constexpr std::size_t kMaxStates = 4000;
constexpr std::size_t kMaxWalkthrough = 200;

void require(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ScratchDir& dir = fuzz::ScratchDir::enter();
  dir.clear();
  dir.write("f.adv", fuzz::asText(data, size));

  storycheck::StoryModel story;
  if (!storycheck::loadStory("f.adv", story).empty()) return 0;
  storycheck::CheckOptions options;
  options.maxStates = kMaxStates;
  const storycheck::CheckReport report = storycheck::checkStory(story, options);
  require(report.errors + report.warnings + report.notes == report.findings.size());
  for (const storycheck::Finding& f : report.findings) (void)storycheck::formatFinding("f.adv", f);
  (void)storycheck::storyMap(story, report.exploration);

  const storycheck::Exploration& ex = report.exploration;
  // What the pane and --stats tell of the start paragraph and the story.
  (void)storycheck::leadsHere(story, story.startName);
  storycheck::ExploreOptions budget;
  budget.maxStates = kMaxStates;
  const storycheck::ReachedWith reached = storycheck::reachedWith(story, story.startName, budget);
  for (const auto& set : reached.sets) require(set.size() <= story.objtable.size());
  (void)storycheck::storyCounts(story, ex);
  if (!ex.winReached) return 0;
  // The longest of the shortest winning plays wins too.
  const std::vector<std::string> inputs = storycheck::walkthrough(story, ex, ex.lastWinEntry.set ? ex.lastWinEntry : ex.winEntry);
  if (inputs.size() > kMaxWalkthrough) return 0;
  fuzz::LineScript lines;
  for (const std::string& line : inputs) lines.add(line);
  pagelot::Console console(lines);
  pagelot::Game game(console);
  game.commandLine = "f.adv";
  (void)pagelot::runProgram(game);
  if (game.gamestate != 1) {
    std::fprintf(stderr, "the checker's walkthrough does not win in pagelot:\n");
    for (const std::string& line : inputs) std::fprintf(stderr, "  %s\n", line.c_str());
    std::abort();
  }
  return 0;
}
