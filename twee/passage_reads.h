// Many passages read at once: each reading stands alone, so a large story's are shared
// among a few threads, and the results come back in the order asked.
#pragma once

#include <string_view>
#include <vector>

#include "passage_reader.h"

namespace twee {

struct ReadJob {
  std::string_view source;
  PassageContext context;
};

// results[i] is readPassage(jobs[i].source, jobs[i].context).
std::vector<ReadPassage> readPassages(const std::vector<ReadJob>& jobs);

}  // namespace twee
