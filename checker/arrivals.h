// The ways a player arrives at a paragraph: among the states an exploration found, those
// whose prompt shows the paragraph, one for each set of objects carried there, each with
// the shortest inputs that lead to it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "exploration.h"
#include "story_model.h"

namespace storycheck {

struct Arrival {
  std::uint32_t state = 0;
  std::vector<std::string> carried;  // the object table's carried entries (flags too), in its order
  std::vector<std::string> inputs;   // the lines typed from the start, as pagelot takes them
};

// The arrivals at the paragraph of that name, the shortest first, at most `most` of them.
// States whose way in holds a name that cannot be typed are left out.
std::vector<Arrival> arrivalsAt(const StoryModel& story, const Exploration& exploration, std::string_view paragraph,
                                std::size_t most);

}  // namespace storycheck
