// Every state a player can reach from the start, by pagelot's own play rules. A state is
// what the game holds at a prompt: the paragraph shown (and where the reader stands),
// the options and links offered, and the objects carried. From each state every input
// that can change something is followed: each option letter, each usable link's
// object name, and LOOK. The story is explored in its compiled form (the rules library
// makes it), breadth first, on several threads for large state spaces; what it finds is
// the same for any number of threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "paged_array.h"
#include "story_model.h"

namespace storycheck {

// A budget of 0 states means as many as fit in kBudgetMemory.
inline constexpr std::size_t kBudgetByMemory = 0;
inline constexpr std::size_t kBudgetMemory = std::size_t{1536} << 20;  // 1.5 GiB
// The most states one exploration keeps, whatever the budget.
inline constexpr std::size_t kMostStates = (std::size_t{1} << 30) - 2;

// An input at a prompt: an option letter, a link's object name, or LOOK.
struct Input {
  enum Kind : std::uint8_t { Option, Link, Look } kind = Look;
  std::uint32_t value = 0;  // the option's index, the link line's piece, or for LOOK 1 when typed "L"
};

// A step of a walkthrough: from a state (kNone for the start) by an input.
struct Step {
  std::uint32_t from = kNone;
  Input input;
  bool set = false;
};

struct Exploration {
  bool complete = true;                 // every reachable state was explored
  std::size_t states = 0;
  std::size_t budget = 0;               // the most states it would keep
  std::vector<char> recordReached;      // per record: entered from some state (or the start)
  std::vector<Step> firstEntry;         // per record: the first move that entered it
  std::vector<char> offered;            // per piece: an option or link line offered at a prompt
  std::vector<std::uint32_t> deadEnds;  // records shown at a prompt with no option and no usable link
  std::vector<std::uint32_t> loops;     // flag lines whose diverts or returns come back without a prompt
  bool winReached = false;
  Step winEntry;
  // Records shown at a state from which no win can be reached, though play goes on
  // (only when the story can be won), with the state first found there.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> traps;
  // The ways into those states: each choice (an option or link line of a paragraph, or
  // LOOK there) that first takes a player from a state that can still win to one that
  // cannot, once a choice, in the order of the states they lead to.
  struct TrapEntry {
    std::uint32_t state = 0;       // the first state it leads to
    std::uint32_t fromRecord = 0;  // the paragraph shown where the choice is made
    std::uint32_t piece = kNone;   // the option or link line; kNone for LOOK
    std::uint32_t record = 0;      // the paragraph shown in the state it leads to
  };
  std::vector<TrapEntry> trapEntries;

  // The move that first found a state: the state before it and the input.
  Step stepTo(std::uint32_t state) const;

  // With ExploreOptions::watch: the objects' marks (one number a table entry, 0 while
  // carried) of each different state in which a player is at a watched paragraph's
  // prompt, or ends the game there, in the order found; and whether a player also passes
  // through one on the way elsewhere (a divert or return), where no state is kept.
  std::vector<std::vector<std::uint32_t>> arrivals;
  bool arrivalsInPassing = false;

  // The deepest state a win is reached from (the last found), and the move that wins.
  Step lastWinEntry;

  // The way to each state, compact: the state before it with the input's kind in the
  // top two bits, and the input's value.
  PagedArray<std::uint32_t> parentFrom;
  PagedArray<std::uint32_t> parentValue;
};

struct ExploreOptions {
  std::size_t maxStates = kBudgetByMemory;
  unsigned threads = 0;   // 0: one a core
  bool progress = false;  // show progress on standard error after a second
  std::vector<char> watch;  // per record (or empty): collect Exploration::arrivals there
};

Exploration explore(const StoryModel& story, const ExploreOptions& options);

// The budget of states by memory, for keys of `keyWords` 32-bit words and a story file
// of `storyBytes`: what fits in kBudgetMemory beside the story.
std::size_t budgetByMemory(std::uint32_t keyWords, std::size_t storyBytes);

// The input lines that lead from the start through `step`, as typed at pagelot's prompt.
std::vector<std::string> walkthrough(const StoryModel& story, const Exploration& exploration, const Step& step);

// The records a walkthrough enters, from the start through `step`, in order (diverts and
// returns included), as the play rules replay it.
std::vector<std::uint32_t> walkthroughRecords(const StoryModel& story, const Exploration& exploration, const Step& step);

// What the player types for an input (Windows-1252); "" when the name cannot be typed.
std::string typedInput(const StoryModel& story, const Input& input, bool& typeable);

struct RandomPlay {
  std::size_t games = 0, won = 0, lost = 0;
  std::vector<std::size_t> shown;  // per record: how often it was entered
  std::vector<char> offered;       // per piece: an option or link line offered at a prompt
};

// Games at random inputs (each at most `maxMoves` inputs long), the same for one seed.
RandomPlay playAtRandom(const StoryModel& story, std::size_t games, std::uint64_t seed, std::size_t maxMoves = 1000);

}  // namespace storycheck
