// Passes back over the states, or the edges turned round (each state with the states
// that lead to it) and a search back from the hopeful states.
#include "trap_search.h"

#include <algorithm>
#include <atomic>

namespace storycheck {

namespace {

template <typename Offset>
void spread(std::size_t n, const PagedArray<std::uint8_t>& edgeCount, const PagedArray<std::uint32_t>& edges,
            std::vector<char>& hope) {
  std::vector<Offset> start(n + 1, 0);
  for (std::size_t e = 0; e < edges.size(); ++e) ++start[edges[e] + 1];
  for (std::size_t s = 0; s < n; ++s) start[s + 1] += start[s];
  std::vector<std::uint32_t> from(edges.size());
  // Filled with each state's start as its cursor, which then stands at the next state's
  // start: the starts are those of the state before, one place on.
  for (std::size_t s = 0, e = 0; s < n; ++s) {
    for (std::uint8_t k = 0; k < edgeCount[s]; ++k) from[start[edges[e++]]++] = static_cast<std::uint32_t>(s);
  }
  for (std::size_t s = n; s > 0; --s) start[s] = start[s - 1];
  start[0] = 0;
  std::vector<std::uint32_t> queue;
  for (std::size_t s = 0; s < n; ++s) {
    if (hope[s]) queue.push_back(static_cast<std::uint32_t>(s));
  }
  while (!queue.empty()) {
    const std::uint32_t s = queue.back();
    queue.pop_back();
    for (Offset j = start[s]; j < start[s + 1]; ++j) {
      if (!hope[from[j]]) {
        hope[from[j]] = 1;
        queue.push_back(from[j]);
      }
    }
  }
}

}  // namespace

void spreadHope(std::size_t n, const PagedArray<std::uint8_t>& edgeCount, const PagedArray<std::uint32_t>& edges,
                std::vector<char>& hope, adv::WorkerPool& pool) {
  // The states are numbered breadth first, so most edges lead to states numbered higher:
  // a pass from the last state back to the first takes hope back along all of those at
  // once. A few passes usually settle it; when they do not, the edges are turned round
  // (which costs them twice over in memory) and searched back from what is known. Hope
  // only ever spreads, so parts of a pass may run side by side: whatever order they take,
  // the passes end with the same states hopeful.
  constexpr int kPasses = 8;
  constexpr std::size_t kPartStates = std::size_t{1} << 16;
  const std::size_t parts = (n + kPartStates - 1) / kPartStates;
  std::vector<std::size_t> firstEdge(parts + 1, 0);
  for (std::size_t p = 0, e = 0; p < parts; ++p) {
    firstEdge[p] = e;
    const std::size_t end = std::min(n, (p + 1) * kPartStates);
    for (std::size_t s = p * kPartStates; s < end; ++s) e += edgeCount[s];
  }
  firstEdge[parts] = edges.size();
  for (int pass = 0; pass < kPasses; ++pass) {
    std::atomic<bool> changed{false};
    pool.run(parts, [&](std::size_t part, unsigned) {
      // The parts from the last: a pass goes back over the states as a whole.
      const std::size_t p = parts - 1 - part;
      bool mine = false;
      std::size_t e = firstEdge[p + 1];
      for (std::size_t s = std::min(n, (p + 1) * kPartStates); s-- > p * kPartStates;) {
        const std::uint8_t count = edgeCount[s];
        e -= count;
        std::atomic_ref<char> own(hope[s]);
        if (own.load(std::memory_order_relaxed)) continue;
        for (std::uint8_t k = 0; k < count; ++k) {
          if (std::atomic_ref<char>(hope[edges[e + k]]).load(std::memory_order_relaxed)) {
            own.store(1, std::memory_order_relaxed);
            mine = true;
            break;
          }
        }
      }
      if (mine) changed.store(true, std::memory_order_relaxed);
    });
    if (!changed.load()) return;
  }
  if (edges.size() < 0xFFFFFFFFu) {
    spread<std::uint32_t>(n, edgeCount, edges, hope);
  } else {
    spread<std::uint64_t>(n, edgeCount, edges, hope);
  }
}

}  // namespace storycheck
