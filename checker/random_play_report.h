// "scrivano --random-play N STORY": games played at random by pagelot's rules, the same
// for one seed, and what they tell the author: how often each paragraph and each ending
// is reached, the plays that got stuck or went round without end, and the paragraphs no
// play reached.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "story_model.h"

namespace storytests {

struct OddPlay {
  enum class Why { Stuck, DivertLoop, TooLong };
  std::size_t play = 0;  // 1-based
  Why why = Why::Stuck;
  std::uint32_t record = 0;  // where it stood
  std::vector<std::string> typed;  // the inputs that lead there (Windows-1252)
};

struct RandomPlayReport {
  std::size_t plays = 0, won = 0, lost = 0, stuck = 0, looped = 0;  // won + lost + stuck + looped == plays
  std::vector<std::size_t> playsReaching;  // per record: the plays that entered it
  std::vector<std::size_t> endedAt;        // per record: the plays won or lost there
  std::vector<OddPlay> odd;                // the first stuck or looped plays, at most kOddPlaysKept
};
inline constexpr std::size_t kOddPlaysKept = 10;

// Each play takes random options and usable objects (never LOOK) until the game ends, no
// option or usable object is left (stuck), diverts go round without end, or `maxInputs`
// inputs were typed (looped). Play i depends only on the seed and i.
RandomPlayReport randomPlays(const storycheck::StoryModel& story, std::size_t plays, std::uint64_t seed,
                             std::size_t maxInputs = 1000);

// The report as printed: a summary line, the endings, the paragraphs with how many plays
// reached them, the stuck and looped plays, and a note for each paragraph never reached.
std::vector<std::string> randomPlayLines(const storycheck::StoryModel& story, const RandomPlayReport& report,
                                         std::uint64_t seed, std::size_t maxInputs);

}  // namespace storytests
