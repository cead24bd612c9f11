// The story map's picture, made without the window: the working file's bytes read as a
// story, checked when that takes a moment, turned into a graph with the findings drawn on
// it, and laid out by Graphviz. The map window makes one on a worker thread after each
// change and draws it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "graph.h"
#include "graph_layout.h"
#include "story_model.h"
#include "story_tools.h"

namespace scrivano {

// A check explores at most this many states; past it the map draws no findings (they would
// not be certain) and says so.
inline constexpr std::size_t kMapCheckStates = 10000;

struct MapRequest {
  std::string bytes;        // the working file
  std::string shown;        // the paragraph the window shows (Windows-1252), "" for none
  int steps = 0;            // 0: the whole story; otherwise the paragraphs this many steps round the shown one
  std::size_t checkStates = kMapCheckStates;
  // The last Check Story's story and findings: used instead of a check of the map's own
  // while the working file is still what was checked.
  std::shared_ptr<const storycheck::StoryModel> checkedStory;
  std::shared_ptr<const storycheck::CheckReport> checkedReport;
};

struct MapPicture {
  std::string refusal;  // why the story cannot be played, "" when it can
  std::shared_ptr<const storycheck::StoryModel> story;
  std::shared_ptr<const storycheck::CheckReport> report;
  bool checked = false;        // the findings are drawn (the check was complete)
  bool fromCheckStory = false;  // they are Check Story's
  storycheck::StoryGraph map;  // the whole story
  // What is laid out and drawn: the whole graph, or the neighbourhood of the shown
  // paragraph. Per drawn node and edge, its index in map.
  graphs::Graph drawn;
  std::vector<std::size_t> nodes, edges;
  std::vector<std::size_t> hidden;  // per drawn node: its arrows to paragraphs left out
  graphs::Layout layout;
  std::string scope;   // what the picture shows and how it was laid out, for the status line
  double seconds = 0;  // the time the picture took
};

MapPicture makeMapPicture(const MapRequest& request);

// The drawn node of a paragraph name (Windows-1252), or npos.
std::size_t drawnNodeOf(const MapPicture& picture, std::string_view name);

}  // namespace scrivano
