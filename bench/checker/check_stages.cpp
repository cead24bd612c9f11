// check_stages: times the checker's stages on one story, in-process: loading it as
// pagelot reads it, the structural findings, the Inform name checks, the two side by
// side as the check runs them (findingsWithoutPlay), all of it as --check runs it
// (loading with the name checks started beside it, then findingsWithoutPlay: the
// structural findings' total), and exploration
// with the default budget. Prints the median of RUNS runs (default 5) of each stage in
// milliseconds, and the states explored (--no-explore leaves exploration out).
//
//   check_stages STORY [RUNS] [--no-explore]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "exploration.h"
#include "structure_checks.h"
#include "bench_timing.h"

using namespace storycheck;

using bench::median;
using bench::millis;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: check_stages STORY [RUNS]\n", stderr);
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
  std::vector<double> load, structure, names, both, whole;
  StoryModel story;
  for (int i = 0; i < runs; ++i) {
    load.push_back(millis([&] {
      if (const std::string refusal = loadStory(argv[1], story); !refusal.empty()) {
        std::fprintf(stderr, "%s\n", refusal.c_str());
        std::exit(1);
      }
    }));
    std::vector<Finding> findings;
    structure.push_back(millis([&] { structuralFindings(story, findings); }));
    names.push_back(millis([&] { informNameFindings(story, findings); }));
    findings.clear();
    both.push_back(millis([&] { findingsWithoutPlay(story, findings); }));
  }
  for (int i = 0; i < runs; ++i) {
    StoryModel checked;
    std::vector<Finding> findings;
    whole.push_back(millis([&] {
      if (loadStory(argv[1], checked, true).empty()) findingsWithoutPlay(checked, findings);
    }));
  }
  std::printf("load %.1f ms\nstructural %.1f ms\ninform-names %.1f ms\nside-by-side %.1f ms\nwithout-play %.1f ms\n",
              median(load), median(structure), median(names), median(both), median(whole));
  if (argc > 3 && std::string(argv[3]) == "--no-explore") return 0;
  Exploration ex;
  const double exploring = millis([&] { ex = explore(story, ExploreOptions{}); });
  std::printf("explore %.1f ms (%zu states%s)\n", exploring, ex.states, ex.complete ? "" : ", budget reached");
  return 0;
}
