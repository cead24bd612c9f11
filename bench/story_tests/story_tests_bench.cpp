// story_tests_bench: makes TESTS recorded plays of INPUTS inputs each on a story (random
// options and usable objects, recorded as the kit records a play: the paragraph and what
// is carried after every input), writes them to OUTPUT.tests, then times in-process, as
// the median of RUNS runs: reading the tests file, playing every test (all cores), and
// PLAYS random plays of the story.
//
//   story_tests_bench STORY TESTS INPUTS OUTPUT.tests PLAYS [RUNS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "compiled_model.h"
#include "compiled_play.h"
#include "exploration.h"
#include "random_play_report.h"
#include "story_tests_run.h"
#include "bench_timing.h"

namespace {

using bench::median;
using bench::millis;

// A walk of `length` random options and usable objects that does not end the game, or
// an empty one when this seed's walk ends or gets stuck first.
std::vector<std::string> walk(const storycheck::StoryModel& story, const pagelot::CompiledStory& compiled,
                              std::size_t length, std::uint64_t seed) {
  pagelot::CompiledPlay play(compiled);
  std::vector<pagelot::StateWord> key(compiled.words);
  pagelot::Offer offer;
  std::vector<pagelot::PromptMove> moves;
  std::mt19937_64 rng(seed);
  std::vector<std::string> typed;
  pagelot::MoveResult r = play.start(key.data());
  while (typed.size() < length) {
    if (r.kind != pagelot::MoveResult::Prompt || r.loop) return {};
    play.offer(key.data(), offer);
    play.inputs(offer, key.data(), moves);
    std::erase_if(moves, [](const pagelot::PromptMove& m) { return m.input.kind == pagelot::PromptInput::Look; });
    if (moves.empty()) return {};
    const pagelot::PromptMove m = moves[rng() % moves.size()];
    bool typeable = true;
    typed.push_back(storycheck::typedInput(
        story, storycheck::Input{static_cast<storycheck::Input::Kind>(m.input.kind), m.input.value}, typeable));
    r = play.enter(key.data(), m.target, key.data());
  }
  return r.kind == pagelot::MoveResult::Prompt ? typed : std::vector<std::string>{};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fputs("usage: story_tests_bench STORY TESTS INPUTS OUTPUT.tests PLAYS [RUNS]\n", stderr);
    return 2;
  }
  const std::size_t tests = std::strtoul(argv[2], nullptr, 10), inputs = std::strtoul(argv[3], nullptr, 10);
  const std::string output = argv[4];
  const std::size_t plays = std::strtoul(argv[5], nullptr, 10);
  const int runs = argc > 6 ? std::max(1, std::atoi(argv[6])) : 5;
  storycheck::StoryModel story;
  if (const std::string refusal = storycheck::loadStory(argv[1], story); !refusal.empty()) {
    std::fprintf(stderr, "%s: %s\n", argv[1], refusal.c_str());
    return 1;
  }
  const pagelot::CompiledStory compiled = storycheck::compileModel(story);
  storytests::TestsFile file;
  std::size_t expectations = 0;
  std::size_t made = 0;
  for (std::uint64_t seed = 1; made < tests; ++seed) {
    const std::vector<std::string> typed = walk(story, compiled, inputs, seed);
    if (typed.empty()) continue;
    const std::vector<std::string> lines = storytests::recordedTest(story, "Play " + std::to_string(seed), typed);
    expectations += lines.size() - 1 - typed.size();
    if (!file.lines.empty()) file.lines.emplace_back();
    file.lines.insert(file.lines.end(), lines.begin(), lines.end());
    ++made;
  }
  if (const std::string error = storytests::writeStoryTests(output, file); !error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::vector<double> read, run, random;
  storytests::TestsRead tf;
  storytests::RunReport report;
  for (int i = 0; i < runs; ++i) {
    read.push_back(millis([&] { tf = storytests::readStoryTests(output); }));
    run.push_back(millis([&] { report = storytests::runStoryTests(story, tf.file.tests); }));
    random.push_back(millis([&] { storytests::randomPlays(story, plays, 1); }));
  }
  std::printf("%zu tests of %zu inputs (%zu expectations) on %zu records: read %.1f ms, played %.1f ms; %zu passed, %zu failed\n",
              tf.file.tests.size(), inputs, expectations, story.records.size(), median(read), median(run), report.passed,
              report.failed);
  std::printf("%zu random plays: %.1f ms\n", plays, median(random));
  return report.failed == 0 ? 0 : 1;
}
