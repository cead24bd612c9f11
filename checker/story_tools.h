// The story tools without a window: "--check", "--walkthrough", "--map", "--stats" and
// "--reached".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "exploration.h"
#include "findings.h"
#include "graph.h"
#include "story_model.h"

namespace storycheck {

// What the check is asked for: play in pagelot (and the web page), or a compiled game,
// whose build refuses names that pagelot plays.
enum class BuildTarget { None, Z5, Glulx, Exe };

struct CheckOptions {
  std::size_t maxStates = kBudgetByMemory;
  unsigned threads = 0;         // 0: one a core
  std::size_t randomGames = 0;  // played when the budget is not enough
  std::uint64_t seed = 1;
  bool progress = false;
  BuildTarget target = BuildTarget::None;
  std::vector<char> watch;  // per record (or empty): the sets carried there (ExploreOptions::watch)
};

struct CheckReport {
  std::vector<Finding> findings;  // sorted by line
  std::size_t errors = 0, warnings = 0, notes = 0;
  std::size_t reachable = 0;
  Exploration exploration;
  RandomPlay random;
  std::string summary;  // the summary line, without the story's name
};

// Every finding about a loaded story.
CheckReport checkStory(const StoryModel& story, const CheckOptions& options);

// The story as a graph: the start mark first, then a node for each paragraph name and for
// each target without a record, in the order a breadth-first walk from the start meets
// them (the paragraphs nothing leads to last, by name), whatever the order of the records
// in the file; an edge for each option, link and divert, from the start mark to the start.
// Paragraphs no record of which the exploration reached are greyed.
struct StoryGraph {
  graphs::Graph graph;
  std::size_t startNode = 0;
  std::vector<std::string> paragraphs;    // per node: the paragraph's name (Windows-1252), "" for the start mark
  std::vector<char> missing;              // per node: a target without a record
  std::vector<std::uint32_t> edgePieces;  // per edge: its option, link or divert line; kNone for the start's
  // Set by drawFindings: per node, what the checker found (Mark bits) and its findings one
  // a line (UTF-8, also the node's tooltip); per edge, an option or link never offered.
  enum Mark : unsigned char { Unreachable = 1, DeadEnd = 2, Trap = 4, Missing = 8 };
  std::vector<unsigned char> marks;
  std::vector<std::string> findings;
  std::vector<char> neverOffered;
  // The node of a paragraph name, or npos.
  std::size_t nodeOf(std::string_view name) const;
};
StoryGraph storyGraph(const StoryModel& story, const Exploration& exploration);

// The findings of a check of the same story drawn on its graph: dead ends and traps
// outlined in red, options and links never offered red and dashed, every node's findings
// as its tooltip (unreachable paragraphs are greyed by storyGraph already).
void drawFindings(StoryGraph& map, const StoryModel& story, const CheckReport& report);

// The graph of a story in Graphviz's DOT language (UTF-8).
std::string storyMap(const StoryModel& story, const Exploration& exploration);

// When argv[1] is one of the tools' options, runs it, sets handled and returns the
// exit status; otherwise leaves handled false and returns 0.
int storyToolsFromCommandLine(int argc, char** argv, bool& handled);

// What each tool does, in one line of help.
inline constexpr const char* kCheckSummary =
    "Checks the story: its format, every paragraph reached, every way of play to a win or a loss.";
inline constexpr const char* kWalkthroughSummary = "Prints the shortest inputs that reach a win or the paragraph given.";
inline constexpr const char* kMapSummary = "Draws the story's map of paragraphs and the ways between them.";
inline constexpr const char* kStatsSummary =
    "Counts the story's paragraphs, words of prose and reading time, options, objects, endings and winning plays.";
inline constexpr const char* kReachedSummary =
    "Prints the sets of objects and flags a player can carry at the paragraph given.";

}  // namespace storycheck
