// A few threads that share the parts of one job at a time, the calling thread among them.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace adv {

class WorkerPool {
 public:
  // `threads` in all, the caller counted; 0 means one a core.
  explicit WorkerPool(unsigned threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  unsigned size() const { return static_cast<unsigned>(threads_.size()) + 1; }
  // Runs job(part, worker) for every part in [0, parts), each part once, on the pool's
  // threads (worker 0 is the caller); returns when all parts are done.
  void run(std::size_t parts, const std::function<void(std::size_t part, unsigned worker)>& job);

 private:
  void work(unsigned worker);
  void take(unsigned worker);

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::uint64_t generation_ = 0;  // one a job
  bool stopping_ = false;
  unsigned busy_ = 0;             // threads still on the current job
  const std::function<void(std::size_t, unsigned)>* job_ = nullptr;
  std::size_t parts_ = 0;
  std::atomic<std::size_t> next_{0};
};

// The number of threads for a request: 0 means one a core.
unsigned threadCount(unsigned requested);

}  // namespace adv
