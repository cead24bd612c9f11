// Random plays on the compiled story: one generator a play, seeded from the seed and the
// play's number, so that any play can be told again on its own.
#include "random_play_report.h"

#include <optional>
#include <random>

#include "compiled_model.h"
#include "compiled_play.h"
#include "exploration.h"
#include "text_codec.h"

namespace storytests {

namespace {

std::uint64_t playSeed(std::uint64_t seed, std::uint64_t play) {
  // splitmix64 of the two, so that neighbouring seeds and plays give unrelated games.
  std::uint64_t z = seed * 0x9E3779B97F4A7C15ull + play + 0x632BE59BD9B4E019ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::string quoted(std::string_view cp1252) { return "\"" + adv::cp1252ToUtf8(cp1252) + "\""; }

}  // namespace

RandomPlayReport randomPlays(const storycheck::StoryModel& story, std::size_t plays, std::uint64_t seed,
                             std::size_t maxInputs) {
  RandomPlayReport report;
  report.plays = plays;
  report.playsReaching.assign(story.records.size(), 0);
  report.endedAt.assign(story.records.size(), 0);
  const pagelot::CompiledStory compiled = storycheck::compileModel(story);
  pagelot::CompiledPlay play(compiled);
  pagelot::Offer offer;
  std::vector<pagelot::PromptMove> moves, taken;
  std::vector<pagelot::StateWord> key(compiled.words);
  std::vector<std::uint32_t> seenIn(story.records.size(), 0);  // the last play that entered each record
  for (std::size_t p = 1; p <= plays; ++p) {
    std::mt19937_64 rng(playSeed(seed, p));
    taken.clear();
    std::uint32_t last = 0;
    const auto entered = [&] {
      for (const std::uint32_t rec : play.found()) {
        last = rec;
        if (seenIn[rec] != p) {
          seenIn[rec] = static_cast<std::uint32_t>(p);
          ++report.playsReaching[rec];
        }
      }
    };
    pagelot::MoveResult r = play.start(key.data());
    entered();
    std::optional<OddPlay::Why> odd;
    while (r.kind == pagelot::MoveResult::Prompt) {
      if (r.loop) {
        odd = OddPlay::Why::DivertLoop;
        break;
      }
      if (taken.size() >= maxInputs) {
        odd = OddPlay::Why::TooLong;
        break;
      }
      play.offer(key.data(), offer);
      play.inputs(offer, key.data(), moves);
      std::size_t n = 0;
      for (const pagelot::PromptMove& m : moves)
        if (m.input.kind != pagelot::PromptInput::Look) moves[n++] = m;
      if (n == 0) {
        odd = OddPlay::Why::Stuck;
        break;
      }
      const pagelot::PromptMove m = moves[rng() % n];
      taken.push_back(m);
      r = play.enter(key.data(), m.target, key.data());
      entered();
    }
    if (r.kind == pagelot::MoveResult::Won) ++report.won;
    if (r.kind == pagelot::MoveResult::Lost) ++report.lost;
    if (!odd) {
      ++report.endedAt[last];
      continue;
    }
    (*odd == OddPlay::Why::Stuck ? report.stuck : report.looped) += 1;
    if (report.odd.size() >= kOddPlaysKept) continue;
    OddPlay o{p, *odd, recordOf(compiled, key.data()), {}};
    for (const pagelot::PromptMove& m : taken) {
      bool typeable = true;
      const storycheck::Input in{static_cast<storycheck::Input::Kind>(m.input.kind), m.input.value};
      o.typed.push_back(storycheck::typedInput(story, in, typeable));
    }
    report.odd.push_back(std::move(o));
  }
  return report;
}

std::vector<std::string> randomPlayLines(const storycheck::StoryModel& story, const RandomPlayReport& report,
                                         std::uint64_t seed, std::size_t maxInputs) {
  std::vector<std::string> lines;
  const auto n = [](std::size_t v) { return std::to_string(v); };
  lines.push_back(story.path + ": " + n(report.plays) + " random plays (seed " + std::to_string(seed) + "): " +
                  n(report.won) + " won, " + n(report.lost) + " lost, " + n(report.stuck) + " stuck, " +
                  n(report.looped) + " looped");
  lines.push_back("Endings:");
  const std::size_t endings = lines.size();
  for (std::uint32_t r = 0; r < story.records.size(); ++r) {
    if (report.endedAt[r] == 0) continue;
    lines.push_back("  " + n(report.endedAt[r]) + " plays ended at " + quoted(story.records[r].name));
  }
  if (lines.size() == endings) lines.push_back("  none");
  lines.push_back("Paragraphs, with the plays that reached them:");
  const std::size_t reached = lines.size();
  for (std::uint32_t r = 0; r < story.records.size(); ++r) {
    if (report.playsReaching[r] == 0) continue;
    lines.push_back("  " + n(report.playsReaching[r]) + " " + quoted(story.records[r].name));
  }
  if (lines.size() == reached) lines.push_back("  none");
  if (report.stuck + report.looped > 0) {
    lines.push_back("Stuck or looped plays" +
                    std::string(report.stuck + report.looped > report.odd.size() ? " (the first " + n(report.odd.size()) + ")" : "") +
                    ":");
    for (const OddPlay& o : report.odd) {
      std::string line = "  play " + n(o.play) + ": ";
      const std::string at = quoted(story.records[o.record].name);
      switch (o.why) {
        case OddPlay::Why::Stuck: line += "stuck at " + at + ", where no option or usable object is left"; break;
        case OddPlay::Why::DivertLoop: line += "diverts round without end from " + at; break;
        case OddPlay::Why::TooLong: line += "still playing after " + n(maxInputs) + " inputs, at " + at; break;
      }
      if (o.why != OddPlay::Why::TooLong) {
        line += "; inputs:";
        if (o.typed.empty()) line += " none";
        for (const std::string& t : o.typed) line += " " + adv::cp1252ToUtf8(t);
      }
      lines.push_back(line);
    }
  }
  for (std::uint32_t r = 0; r < story.records.size(); ++r) {
    if (report.playsReaching[r] != 0 || story.records[r].firstOfName != r) continue;
    lines.push_back(story.path + ":" + n(story.fileLine(story.records[r].header)) + ": note: no random play reached paragraph " +
                    quoted(story.records[r].name));
  }
  return lines;
}

}  // namespace storytests
