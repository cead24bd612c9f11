// The ways to a paragraph, from the checker's exploration of the story in memory.
#include "play_from_here.h"

#include "exploration.h"
#include "story_model.h"

namespace playpane {

WaysHere waysHere(std::string_view storyBytes, const std::string& paragraph, std::size_t budget, std::size_t most) {
  WaysHere ways;
  storycheck::StoryModel story;
  ways.why = storycheck::loadStoryBytes(storyBytes, story);
  if (!ways.why.empty()) {
    ways.verdict = WaysHere::Verdict::Refused;
    return ways;
  }
  const std::uint32_t record = story.firstRecord(paragraph);
  if (record == storycheck::kNone) {
    ways.verdict = WaysHere::Verdict::NoParagraph;
    return ways;
  }
  storycheck::ExploreOptions options;
  options.maxStates = budget;
  const storycheck::Exploration exploration = storycheck::explore(story, options);
  ways.complete = exploration.complete;
  ways.arrivals = storycheck::arrivalsAt(story, exploration, paragraph, most);
  if (!ways.arrivals.empty()) {
    ways.verdict = WaysHere::Verdict::Shown;
    return ways;
  }
  // Entered by some move though never shown at a prompt: the first entry of any record
  // of the name.
  for (std::uint32_t r = record; r != storycheck::kNone; r = story.records[r].nextSameName) {
    if (!exploration.recordReached[r]) continue;
    ways.passing = storycheck::walkthrough(story, exploration, exploration.firstEntry[r]);
    ways.verdict = WaysHere::Verdict::PassedOnly;
    return ways;
  }
  ways.verdict = WaysHere::Verdict::Unreachable;
  return ways;
}

}  // namespace playpane
