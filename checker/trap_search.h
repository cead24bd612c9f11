// Which states can still reach a win: the states that win (or lead past the budget) and
// every state with an edge to one of those, found backwards over the edges.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "paged_array.h"
#include "worker_pool.h"

namespace storycheck {

// States 0 to n-1, each with edgeCount[s] edges to other states, listed state after state
// in `edges`. `hope` comes in true for the states a win is known from and leaves true
// for every state from which one of those can be reached. The passes over the states run
// in parts on the pool; the states that end up hopeful do not depend on it.
void spreadHope(std::size_t n, const PagedArray<std::uint8_t>& edgeCount, const PagedArray<std::uint32_t>& edges,
                std::vector<char>& hope, adv::WorkerPool& pool);

}  // namespace storycheck
