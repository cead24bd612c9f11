// The arrivals at a paragraph: the exploration's states played again in the order it
// numbered them (each from the state it was first found from, so a state's key is known
// before those found from it), the states at the paragraph sorted out by what they carry.
#include "arrivals.h"

#include <algorithm>
#include <set>

#include "compiled_model.h"
#include "compiled_play.h"
#include "play_state.h"

namespace storycheck {

std::vector<Arrival> arrivalsAt(const StoryModel& story, const Exploration& exploration, std::string_view paragraph,
                                std::size_t most) {
  std::vector<Arrival> arrivals;
  if (exploration.states == 0 || most == 0 || !story.hasRecord(paragraph)) return arrivals;
  const pagelot::CompiledStory compiled = compileModel(story);
  pagelot::CompiledPlay play(compiled);
  const ModelLines lines(story);
  const std::size_t words = compiled.words;
  std::vector<pagelot::StateWord> keys(exploration.states * words);
  play.start(keys.data());
  pagelot::Offer offer;
  std::vector<pagelot::PromptMove> moves;
  std::set<std::vector<std::string>> seen;
  pagelot::PlayState described;
  for (std::size_t s = 0; s < exploration.states; ++s) {
    pagelot::StateWord* key = keys.data() + s * words;
    if (s > 0) {
      const Step step = exploration.stepTo(static_cast<std::uint32_t>(s));
      const pagelot::StateWord* from = keys.data() + std::size_t{step.from} * words;
      play.offer(from, offer);
      play.inputs(offer, from, moves);
      const auto move = std::find_if(moves.begin(), moves.end(), [&](const pagelot::PromptMove& m) {
        return static_cast<int>(m.input.kind) == static_cast<int>(step.input.kind) && m.input.value == step.input.value;
      });
      if (move == moves.end()) continue;  // cannot happen: the exploration made this move
      play.enter(from, move->target, key);
    }
    if (story.records[pagelot::recordOf(compiled, key)].name != paragraph) continue;
    play.describe(lines, key, described);
    std::vector<std::string> carried;
    for (const std::string& entry : described.objtable) {
      if (!entry.empty() && entry.front() != '@') carried.push_back(entry);
    }
    if (!seen.insert(carried).second) continue;
    const std::vector<std::string> inputs = walkthrough(story, exploration, exploration.stepTo(static_cast<std::uint32_t>(s)));
    if (std::any_of(inputs.begin(), inputs.end(), [](const std::string& line) { return line.empty(); })) continue;
    arrivals.push_back(Arrival{static_cast<std::uint32_t>(s), std::move(carried), inputs});
    if (arrivals.size() >= most) break;
  }
  return arrivals;
}

}  // namespace storycheck
