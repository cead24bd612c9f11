// The play pane's core on stories from gen_story: the replay of a play of 200 inputs after
// a store on 10,000 paragraphs (the store changes a passed paragraph's text, so every
// replay meets new bytes), and Play from Here on 1,000 paragraphs (the checker's
// exploration within the pane's budget, the arrivals at the paragraph sorted out).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "play_from_here.h"
#include "play_session.h"
#include "program_run.h"

namespace {

const std::string& storyBytes(int paragraphs) {
  static std::map<int, std::string> stories;
  static ScratchDir dir;
  auto it = stories.find(paragraphs);
  if (it != stories.end()) return it->second;
  const std::string file = "play" + std::to_string(paragraphs) + ".adv";
  const ProgramRun run = runArgv({GEN_STORY_PATH, std::to_string(paragraphs), "1", file}, dir.path());
  if (run.status != 0) {
    std::fprintf(stderr, "gen_story failed: %s\n", run.err.c_str());
    std::exit(1);
  }
  return stories[paragraphs] = dir.read(file);
}

// A play of `moves` inputs that goes on to the end: at each prompt the next option in
// turn, another when that one would end the game, LOOK when every one would.
void longPlay(playpane::PlaySession& session, const std::string& bytes, std::size_t moves) {
  session.start(bytes);
  for (std::size_t step = 0; session.playedCount() < moves && session.waiting() == playpane::Waiting::Command; ++step) {
    const std::size_t options = session.options().size();
    bool moved = false;
    for (std::size_t k = 0; k < options && !moved; ++k) {
      const char letter = "ABCDEFGHIJLKMNOPQRSTUVWXYZ"[(step + k) % options];
      session.answer(std::string(1, letter));
      moved = session.waiting() == playpane::Waiting::Command;
      if (!moved) session.back();
    }
    if (!moved) session.answer("LOOK");
  }
}

// The bytes with one text line of the given record changed, as a store of it leaves them.
std::string withTextChanged(const std::string& bytes, const std::string& paragraph, const std::string& added) {
  const std::size_t header = bytes.find("\r\n* " + paragraph + "\r\n");
  const std::size_t lineEnd = bytes.find("\r\n", header + 4 + paragraph.size() + 2);
  std::string changed = bytes;
  changed.insert(lineEnd, added);
  return changed;
}

void BM_ReplayAfterStore(benchmark::State& state) {
  const std::string& bytes = storyBytes(static_cast<int>(state.range(0)));
  const auto moves = static_cast<std::size_t>(state.range(1));
  playpane::PlaySession session;
  longPlay(session, bytes, moves);
  if (session.playedCount() < moves) {
    state.SkipWithError("the generated story ends before the play has its inputs");
    return;
  }
  // The paragraph passed at the middle of the play gets a new word, and loses it again.
  const std::string passed = session.path()[session.path().size() / 2];
  const std::string versions[2] = {withTextChanged(bytes, passed, " Changed."), bytes};
  std::size_t k = 0;
  for (auto _ : state) {
    const auto stop = session.replay(versions[k++ % 2]);
    if (stop) state.SkipWithError("the replay stopped");
    benchmark::DoNotOptimize(session.playedCount());
  }
  state.counters["inputs"] = static_cast<double>(session.playedCount());
  state.counters["entered"] = static_cast<double>(session.path().size());
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReplayAfterStore)->Args({10000, 200})->Args({1000, 200})->Unit(benchmark::kMillisecond);

void BM_PlayFromHere(benchmark::State& state) {
  const std::string& bytes = storyBytes(static_cast<int>(state.range(0)));
  // The paragraph is the one a long play reaches last: far from the start.
  playpane::PlaySession play;
  longPlay(play, bytes, 60);
  const std::string target = play.shownParagraph();
  std::size_t ways = 0;
  bool complete = false;
  for (auto _ : state) {
    const playpane::WaysHere here = playpane::waysHere(bytes, target);
    ways = here.arrivals.size();
    complete = here.complete;
    if (here.verdict != playpane::WaysHere::Verdict::Shown) state.SkipWithError("no way to the paragraph");
  }
  state.SetLabel(target + (complete ? ", every state explored" : ", within the budget"));
  state.counters["ways"] = static_cast<double>(ways);
}
BENCHMARK(BM_PlayFromHere)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
