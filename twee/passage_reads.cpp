// A few hundred passages read in one go are not worth the threads' start; beyond that the
// readings are shared among up to eight of them.
#include "passage_reads.h"

#include <algorithm>

#include "worker_pool.h"

namespace twee {

namespace {
constexpr std::size_t kReadsForThreads = 256;
constexpr unsigned kMostThreads = 8;
}  // namespace

std::vector<ReadPassage> readPassages(const std::vector<ReadJob>& jobs) {
  std::vector<ReadPassage> results(jobs.size());
  const auto read = [&](std::size_t i, unsigned) { results[i] = readPassage(jobs[i].source, jobs[i].context); };
  if (jobs.size() < kReadsForThreads) {
    for (std::size_t i = 0; i < jobs.size(); ++i) read(i, 0);
    return results;
  }
  adv::WorkerPool pool(std::min(adv::threadCount(0), kMostThreads));
  pool.run(jobs.size(), read);
  return results;
}

}  // namespace twee
