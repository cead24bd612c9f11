// How a play can arrive at a paragraph in a state a player can really reach: the
// checker explores the story within a budget and gives, for each set of objects that can
// be carried there, the shortest inputs from the start.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "arrivals.h"

namespace playpane {

// States explored at most for one Play from Here: enough for stories far larger than a
// person writes by hand, and an answer within a moment.
inline constexpr std::size_t kFromHereStates = 200000;
// Sets of carried objects offered at most.
inline constexpr std::size_t kMostArrivals = 12;

struct WaysHere {
  enum class Verdict {
    Shown,       // the prompt of the paragraph is reached: arrivals holds the ways
    PassedOnly,  // the paragraph is entered but never stands at a prompt (it diverts, wins
                 // or loses): passing holds the way to its first entry
    Unreachable,  // no way in was found (within the budget when not complete)
    NoParagraph,  // the story has no paragraph of that name
    Refused,      // the story does not play: why holds pagelot's words
  };
  Verdict verdict = Verdict::Unreachable;
  bool complete = true;  // every reachable state was explored
  std::vector<storycheck::Arrival> arrivals;
  std::vector<std::string> passing;
  std::string why;
};

WaysHere waysHere(std::string_view storyBytes, const std::string& paragraph,
                  std::size_t budget = kFromHereStates, std::size_t most = kMostArrivals);

}  // namespace playpane
