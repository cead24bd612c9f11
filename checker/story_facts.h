// What an author asks about one paragraph and about the whole story: what leads to it and
// where it leads, what a player carries there, and how many words a reader reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exploration.h"
#include "story_model.h"

namespace storycheck {

// Words of prose in a text (Windows-1252): runs of characters between blanks that hold
// a letter or a digit, so that dashes, stars and other marks standing alone count not.
std::size_t proseWords(std::string_view text);

// The words a reader reads in a record: its text lines and its options' texts (no
// targets, conditions, object names or marks).
std::size_t recordWords(const StoryModel& story, std::uint32_t record);

// An option, usable-object link or divert of one paragraph that leads to another.
struct Lead {
  enum Kind { Option, Link, Divert } kind = Option;
  std::uint32_t record = 0;  // the paragraph it stands in
  std::uint32_t piece = 0;   // its line
  std::uint32_t row = 0;     // the option's or link's place among its record's own (from 0)
  char letter = 0;           // an option's letter by that place ('\0' past the 26th)
  std::string text;          // the option's text or the link's object name ("" for a divert)
  std::string condition;     // what follows the first "~", verbatim
  std::string target;        // the paragraph it leads to
};

// Every lead in the story to a paragraph name, in file order.
std::vector<Lead> leadsHere(const StoryModel& story, std::string_view name);
// Every lead of a record, in its order.
std::vector<Lead> leadsFrom(const StoryModel& story, std::uint32_t record);

// What a player can carry at a paragraph: the different sets of objects and flags
// carried while it is shown at the prompt (or as the game ends there), exact from the
// exploration of every reachable state.
struct ReachedWith {
  bool exists = false;     // the story has a record of that name
  bool reachable = false;  // some state shows it, or some move passes through it
  bool complete = true;    // the exploration was not cut short by its budget
  bool inPassing = false;  // a divert or return also passes through it (no set kept there)
  std::vector<std::vector<std::string>> sets;  // each in the object table's order
  std::vector<std::string> always, sometimes, never;  // the table's objects and flags
};
ReachedWith reachedWith(const StoryModel& story, std::string_view name, const ExploreOptions& options);
// The records of a name to watch (ExploreOptions::watch), and what an exploration that
// watched them found.
std::vector<char> watchOf(const StoryModel& story, std::string_view name);
ReachedWith reachedWith(const StoryModel& story, const std::vector<char>& watch, const Exploration& ex);

// The story's counts for "--stats" and the window.
struct StoryCounts {
  std::size_t records = 0, words = 0, options = 0, links = 0, objects = 0;
  std::size_t winning = 0, losing = 0, deadEnds = 0;  // endings of each kind (dead ends: reachable ones)
  std::size_t reachable = 0;
  bool complete = true;
  bool won = false;
  // The shortest winning play, and the longest of the shortest plays to each state a win
  // is reached from: in paragraphs entered and in words read on the way.
  std::size_t shortestParagraphs = 0, shortestWords = 0, longestParagraphs = 0, longestWords = 0;
  std::size_t shortestInputs = 0;
};
StoryCounts storyCounts(const StoryModel& story, const ExploreOptions& options);
// The same from an exploration already made.
StoryCounts storyCounts(const StoryModel& story, const Exploration& ex);

// Minutes to read that many words at 200 words a minute, rounded up (0 for none).
std::size_t readingMinutes(std::size_t words);

}  // namespace storycheck
