// Exploring a story's states breadth first, one level of states at a time: the level's
// states are played in parts on several threads, each move looked up among the states
// already known; the states that are new are then numbered in the order one thread
// would have found them (by the state they came from, then by the input), so that what
// the exploration finds does not depend on the threads.
#include "exploration.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>
#include <set>
#include <tuple>

#include "compiled_model.h"
#include "compiled_play.h"
#include "play_rules.h"
#include "state_store.h"
#include "story_lines.h"
#include "text_codec.h"
#include "trap_search.h"
#include "worker_pool.h"

namespace storycheck {

namespace {

using pagelot::CompiledPlay;
using pagelot::CompiledStory;
using pagelot::MoveResult;
using pagelot::Offer;
using pagelot::PromptInput;
using pagelot::PromptMove;

constexpr std::uint32_t kNoState = (1u << 30) - 1;     // the start's parent
constexpr std::uint32_t kDropped = 0xFFFFFFFEu;        // a new state past the budget
constexpr std::uint32_t kCandidate = 0x80000000u;      // an edge to a state not numbered yet
constexpr std::uint32_t kPending = 0x80000000u;        // a store slot: the first candidate of its key
constexpr std::size_t kPartStates = 256;               // states a part of a level
constexpr std::size_t kParallelStates = 2048;          // smaller levels stay on one thread
constexpr std::size_t kSliceStates = std::size_t{1} << 16;  // states of a level taken at once

Input toInput(PromptInput p) { return Input{static_cast<Input::Kind>(p.kind), p.value}; }

struct Event {
  enum Kind : std::uint8_t { Entry, Loop, Win, DeadEnd };
  Kind kind = Entry;
  std::uint32_t what = 0;  // a record, or a flag line
  std::uint32_t from = 0;
  PromptInput input;
};

// What a part of a level found: its states' edges, the moves to states not known before
// (candidates), and what happened first, in order.
struct Part {
  std::uint32_t first = 0, count = 0;  // its states
  std::vector<std::uint8_t> edgeCount;
  std::vector<std::uint32_t> edges;  // state numbers, or kCandidate | candidate
  std::vector<StateWord> keys;       // the candidates' keys
  std::vector<std::uint64_t> hashes;
  std::vector<std::uint32_t> from;
  std::vector<PromptInput> inputs;
  std::vector<std::uint32_t> result;  // the candidate's state number, kDropped, or kPending | first ordinal
  std::vector<std::uint32_t*> slot;   // a new candidate's store slot
  std::vector<std::uint8_t> isNew;
  std::vector<std::uint32_t> byShard;  // candidates grouped by store shard, in order
  std::array<std::uint32_t, StateStore::kShards + 1> shardBegin{};
  std::vector<Event> events;
  std::size_t ordinal = 0;  // of its first candidate in the level
  std::uint32_t firstNew = 0, newCount = 0;
  std::size_t edgeAt = 0;  // where its edges go in the whole list
  bool frontier = false;   // some move led past the budget
  std::vector<std::uint32_t> arrivals;  // marks of states at watched paragraphs, one table after another
  bool passing = false;                 // a move passed through a watched paragraph
  std::uint32_t lastWin = kNone;        // the last of its states a move wins from
  PromptInput lastWinInput;

  std::size_t candidates() const { return from.size(); }
};

// One thread's means of play.
struct Worker {
  explicit Worker(const CompiledStory& story) : play(story) {}
  CompiledPlay play;
  Offer offer;
  std::vector<PromptMove> moves;
  std::vector<StateWord> keys;  // the moves' states
  std::vector<std::uint64_t> hashes;
  std::vector<PromptInput> inputs;
  std::vector<std::uint32_t> owner;  // the part's state each move starts from
};

class Progress {
 public:
  explicit Progress(bool enabled) : enabled_(enabled), begun_(std::chrono::steady_clock::now()) {}
  ~Progress() {
    if (shown_) std::fputs("\r\033[K", stderr);
  }
  void tick(std::size_t states, std::size_t done) {
    if (!enabled_) return;
    if (std::chrono::steady_clock::now() - begun_ < std::chrono::seconds(1)) return;
    std::fprintf(stderr, "\rexploring: %zu states found, %zu explored", states, done);
    shown_ = true;
  }

 private:
  bool enabled_;
  bool shown_ = false;
  std::chrono::steady_clock::time_point begun_;
};

class Explorer {
 public:
  Explorer(const StoryModel& story, const ExploreOptions& options, Exploration& ex)
      : story_(story),
        compiled_(compileModel(story)),
        words_(compiled_.words),
        ex_(ex),
        pool_(options.threads),
        progress_(options.progress),
        watch_(options.watch) {
    ex_.budget = std::min(options.maxStates == kBudgetByMemory ? budgetByMemory(words_, story.bytes.size()) : options.maxStates, kMostStates);
    store_ = std::make_unique<StateStore>(words_, ex_.budget);
    for (unsigned w = 0; w < pool_.size(); ++w) workers_.push_back(std::make_unique<Worker>(compiled_));
    ex_.recordReached.assign(story.records.size(), 0);
    ex_.firstEntry.assign(story.records.size(), Step{});
    ex_.offered.assign(story.pieces.size(), 0);
    deadEndSeen_.assign(story.records.size(), 0);
    loopSeen_.assign(story.pieces.size(), 0);
  }

  void run() {
    start();
    for (std::size_t levelStart = 0; levelStart < next_;) {
      const std::size_t levelEnd = next_;
      nextFrontier_.clear();
      // A wide level goes in slices, which bounds what the parts hold at once; a slice's
      // new states are numbered before the next slice looks its moves up, as one thread
      // going through the level would.
      for (std::size_t slice = levelStart; slice < levelEnd; slice += kSliceStates) {
        level(levelStart, slice, std::min(slice + kSliceStates, levelEnd), levelEnd);
        progress_.tick(next_, slice);
      }
      frontier_.swap(nextFrontier_);
      levelStart = levelEnd;
    }
    ex_.states = next_;
    frontier_.clear();
    frontier_.shrink_to_fit();
    nextFrontier_.clear();
    nextFrontier_.shrink_to_fit();
    parts_.clear();
    workers_.clear();
    if (ex_.winReached) findTraps();
  }

 private:
  const StoryModel& story_;
  const CompiledStory compiled_;
  const std::uint32_t words_;
  Exploration& ex_;
  adv::WorkerPool pool_;
  Progress progress_;
  std::unique_ptr<StateStore> store_;
  std::vector<std::unique_ptr<Worker>> workers_;
  std::vector<char> deadEndSeen_, loopSeen_;
  const std::vector<char> watch_;
  std::set<std::vector<std::uint32_t>> arrivalSeen_;

  bool watched(std::uint32_t record) const { return !watch_.empty() && watch_[record]; }
  // The marks of every object table entry in a key.
  void pushMarks(std::vector<std::uint32_t>& out, const StateWord* key) const {
    for (const CompiledStory::Slot& slot : compiled_.slots) out.push_back(pagelot::fieldOf(key, slot.field));
  }
  // Where a move passes through or ends at a watched paragraph.
  void watchMove(const MoveResult& r, const std::vector<std::uint32_t>& found, const StateWord* key,
                 std::vector<std::uint32_t>& arrivals, bool& passing) const {
    if (watch_.empty()) return;
    for (std::size_t k = 0; k < found.size(); ++k) {
      if (!watched(found[k])) continue;
      if (k + 1 == found.size() && r.kind != MoveResult::Prompt) pushMarks(arrivals, key);
      else if (k + 1 < found.size()) passing = true;
    }
  }
  void takeArrivals(const std::vector<std::uint32_t>& marks, bool passing) {
    ex_.arrivalsInPassing = ex_.arrivalsInPassing || passing;
    const std::size_t n = compiled_.slots.size();
    if (n == 0 && !marks.empty()) {
      if (ex_.arrivals.empty()) ex_.arrivals.emplace_back();
      return;
    }
    for (std::size_t at = 0; n > 0 && at < marks.size(); at += n) {
      std::vector<std::uint32_t> one(marks.begin() + static_cast<std::ptrdiff_t>(at),
                                     marks.begin() + static_cast<std::ptrdiff_t>(at + n));
      if (arrivalSeen_.insert(one).second) ex_.arrivals.push_back(std::move(one));
    }
  }
  std::size_t next_ = 0;            // the next state's number
  std::vector<StateWord> frontier_;      // the keys of the level being explored, in order
  std::vector<StateWord> nextFrontier_;  // the keys of the level it finds
  std::vector<Part> parts_;
  PagedArray<std::uint8_t> flags_;  // per state: kWins, kFrontier
  PagedArray<std::uint8_t> edgeCount_;
  PagedArray<std::uint32_t> edges_;  // each state's edges, one state after another

  enum Flag : std::uint8_t { kWins = 1, kFrontier = 2 };

  void setParent(std::size_t state, std::uint32_t from, PromptInput input) {
    ex_.parentFrom[state] = from | (static_cast<std::uint32_t>(input.kind) << 30);
    ex_.parentValue[state] = input.value;
  }

  void apply(const Event& e) {
    switch (e.kind) {
      case Event::Entry:
        if (!ex_.recordReached[e.what]) {
          ex_.recordReached[e.what] = 1;
          ex_.firstEntry[e.what] = Step{e.from, toInput(e.input), true};
        }
        break;
      case Event::Loop:
        if (!loopSeen_[e.what]) {
          loopSeen_[e.what] = 1;
          ex_.loops.push_back(e.what);
        }
        break;
      case Event::Win:
        if (!ex_.winReached) {
          ex_.winReached = true;
          ex_.winEntry = Step{e.from, toInput(e.input), true};
        }
        break;
      case Event::DeadEnd:
        if (!deadEndSeen_[e.what]) {
          deadEndSeen_[e.what] = 1;
          ex_.deadEnds.push_back(e.what);
        }
        break;
    }
  }

  // The move into the starting paragraph, and the first state.
  void start() {
    CompiledPlay& play = workers_[0]->play;
    std::vector<StateWord> key(words_);
    const MoveResult r = play.start(key.data());
    const PromptInput none{};
    for (const std::uint32_t rec : play.found()) apply({Event::Entry, rec, kNone, none});
    {
      std::vector<std::uint32_t> marks;
      bool passing = false;
      watchMove(r, play.found(), key.data(), marks, passing);
      takeArrivals(marks, passing);
    }
    if (r.loop) apply({Event::Loop, r.loopLine, kNone, none});
    if (r.kind == MoveResult::Won) apply({Event::Win, 0, kNone, none});
    if (r.kind != MoveResult::Prompt) return;
    if (ex_.budget == 0) {
      ex_.complete = false;
      return;
    }
    store_->reserve(StateStore::shardOf(store_->hash(key.data())), 1);
    bool added = false;
    store_->findOrAdd(key.data(), store_->hash(key.data()), 0, added);
    next_ = 1;
    ex_.parentFrom.resize(1);
    ex_.parentValue.resize(1);
    setParent(0, kNoState, none);
    flags_.resize(1);
    edgeCount_.resize(1);
    frontier_ = key;
  }

  template <typename F>
  void forParts(bool parallel, std::size_t count, F&& job) {
    if (parallel) {
      pool_.run(count, [&](std::size_t part, unsigned worker) { job(part, worker); });
    } else {
      for (std::size_t part = 0; part < count; ++part) job(part, 0);
    }
  }

  // The states [first, end) of the level [levelStart, levelEnd).
  void level(std::size_t levelStart, std::size_t first, std::size_t end, std::size_t levelEnd) {
    const std::size_t size = end - first;
    const bool parallel = size >= kParallelStates && pool_.size() > 1;
    const std::size_t count = (size + kPartStates - 1) / kPartStates;
    if (parts_.size() < count) parts_.resize(count);
    const bool budgetFull = next_ >= ex_.budget;
    const bool winKnown = ex_.winReached;
    forParts(parallel, count, [&](std::size_t p, unsigned w) {
      Part& part = parts_[p];
      part.first = static_cast<std::uint32_t>(first + p * kPartStates);
      part.count = static_cast<std::uint32_t>(std::min(kPartStates, end - part.first));
      explorePart(part, *workers_[w], levelStart, budgetFull, winKnown);
    });

    std::size_t candidates = 0;
    for (std::size_t p = 0; p < count; ++p) {
      parts_[p].ordinal = candidates;
      candidates += parts_[p].candidates();
    }
    if (candidates > 0) {
      if (next_ + candidates <= ex_.budget) {
        numberInParallel(parallel, count);
      } else {
        numberInOrder(count);
      }
    }
    ex_.parentFrom.resize(next_);
    ex_.parentValue.resize(next_);
    flags_.resize(next_);
    edgeCount_.resize(next_);
    nextFrontier_.resize((next_ - levelEnd) * words_);

    const std::size_t edgesBefore = edges_.size();
    std::size_t edges = edgesBefore;
    for (std::size_t p = 0; p < count; ++p) {
      parts_[p].edgeAt = edges;
      // The edges a part keeps are at most those it found; the list is cut to size after.
      edges += parts_[p].edges.size();
    }
    edges_.resize(edges);
    std::vector<std::size_t> kept(count, 0);
    forParts(parallel, count, [&](std::size_t p, unsigned) {
      kept[p] = settlePart(parts_[p], levelEnd, nextFrontier_);
    });
    // Close the gaps the parts left behind their kept edges.
    std::size_t at = edgesBefore;
    for (std::size_t p = 0; p < count; ++p) {
      const std::size_t from = parts_[p].edgeAt;
      if (from != at) {
        for (std::size_t i = 0; i < kept[p]; ++i) edges_[at + i] = edges_[from + i];
      }
      at += kept[p];
    }
    edges_.resize(at);
    for (std::size_t p = 0; p < count; ++p) {
      for (const Event& e : parts_[p].events) apply(e);
      if (parts_[p].frontier) ex_.complete = false;
      if (!watch_.empty()) takeArrivals(parts_[p].arrivals, parts_[p].passing);
      if (parts_[p].lastWin != kNone) ex_.lastWinEntry = Step{parts_[p].lastWin, toInput(parts_[p].lastWinInput), true};
    }
  }

  void explorePart(Part& part, Worker& w, std::size_t levelStart, bool budgetFull, bool winKnown) {
    part.edgeCount.clear();
    part.edges.clear();
    part.keys.clear();
    part.hashes.clear();
    part.from.clear();
    part.inputs.clear();
    part.events.clear();
    part.frontier = false;
    part.arrivals.clear();
    part.passing = false;
    part.lastWin = kNone;
    w.keys.clear();
    w.hashes.clear();
    w.inputs.clear();
    w.owner.clear();
    CompiledPlay& play = w.play;
    // First every move of every state, its state's slot fetched ahead of the lookups.
    for (std::uint32_t s = 0; s < part.count; ++s) {
      const std::uint32_t id = part.first + s;
      const StateWord* key = frontier_.data() + (id - levelStart) * words_;
      play.offer(key, w.offer);
      if (watched(w.offer.record)) pushMarks(part.arrivals, key);
      for (std::uint32_t i = 0; i < w.offer.optionCount; ++i) markOffered(compiled_.choices[w.offer.options[i]].line);
      for (std::uint32_t i = 0; i < w.offer.linkCount; ++i) markOffered(compiled_.choices[w.offer.links[i]].line);
      if (w.offer.optionCount == 0 && !w.offer.loop && !deadEndSeen_[w.offer.record] &&
          !play.anyUsableLink(key, w.offer)) {
        part.events.push_back({Event::DeadEnd, w.offer.record, id, {}});
      }
      play.inputs(w.offer, key, w.moves);
      for (const PromptMove& m : w.moves) {
        const std::size_t n = w.owner.size();
        w.keys.resize((n + 1) * words_);
        StateWord* to = w.keys.data() + n * words_;
        const MoveResult r = play.enter(key, m.target, to);
        for (const std::uint32_t rec : play.found()) {
          if (!ex_.recordReached[rec]) part.events.push_back({Event::Entry, rec, id, m.input});
        }
        if (r.loop && !loopSeen_[r.loopLine]) part.events.push_back({Event::Loop, r.loopLine, id, m.input});
        watchMove(r, play.found(), to, part.arrivals, part.passing);
        if (r.kind == MoveResult::Won) {
          flags_[id] |= kWins;
          part.lastWin = id;
          part.lastWinInput = m.input;
          if (!winKnown) part.events.push_back({Event::Win, 0, id, m.input});
        }
        if (r.kind != MoveResult::Prompt || std::memcmp(to, key, words_ * sizeof(StateWord)) == 0) continue;
        const std::uint64_t h = store_->hash(to);
        store_->prefetch(h);
        w.hashes.push_back(h);
        w.inputs.push_back(m.input);
        w.owner.push_back(s);
      }
    }
    // Then the lookups, in order.
    std::size_t move = 0;
    for (std::uint32_t s = 0; s < part.count; ++s) {
      const std::uint32_t id = part.first + s;
      const std::size_t edgesBefore = part.edges.size();
      for (; move < w.owner.size() && w.owner[move] == s; ++move) {
        const StateWord* to = w.keys.data() + move * words_;
        const std::uint32_t known = store_->find(to, w.hashes[move]);
        if (known != StateStore::kEmpty) {
          part.edges.push_back(known);
        } else if (budgetFull) {
          flags_[id] |= kFrontier;
          part.frontier = true;
        } else {
          part.edges.push_back(kCandidate | static_cast<std::uint32_t>(part.from.size()));
          part.keys.insert(part.keys.end(), to, to + words_);
          part.hashes.push_back(w.hashes[move]);
          part.from.push_back(id);
          part.inputs.push_back(w.inputs[move]);
        }
      }
      part.edgeCount.push_back(static_cast<std::uint8_t>(part.edges.size() - edgesBefore));
    }
    // The candidates by shard of the store, for numbering them shard by shard.
    part.shardBegin.fill(0);
    for (const std::uint64_t h : part.hashes) ++part.shardBegin[StateStore::shardOf(h) + 1];
    for (std::uint32_t k = 0; k < StateStore::kShards; ++k) part.shardBegin[k + 1] += part.shardBegin[k];
    std::array<std::uint32_t, StateStore::kShards> fill{};
    std::copy(part.shardBegin.begin(), part.shardBegin.end() - 1, fill.begin());
    part.byShard.resize(part.candidates());
    for (std::uint32_t c = 0; c < part.candidates(); ++c) part.byShard[fill[StateStore::shardOf(part.hashes[c])]++] = c;
    part.result.assign(part.candidates(), 0);
    part.slot.assign(part.candidates(), nullptr);
    part.isNew.assign(part.candidates(), 0);
  }

  void markOffered(std::uint32_t line) {
    std::atomic_ref<char> mark(ex_.offered[line]);
    if (mark.load(std::memory_order_relaxed) == 0) mark.store(1, std::memory_order_relaxed);
  }

  // The level's new states, none of them past the budget: each shard of the store on a
  // thread of its own takes its candidates in order, the first of a key becoming new;
  // then the new ones are numbered in order.
  void numberInParallel(bool parallel, std::size_t count) {
    forParts(parallel, StateStore::kShards, [&](std::size_t shard, unsigned) {
      std::size_t more = 0;
      for (std::size_t p = 0; p < count; ++p) more += parts_[p].shardBegin[shard + 1] - parts_[p].shardBegin[shard];
      if (more == 0) return;
      store_->reserve(static_cast<std::uint32_t>(shard), more);
      for (std::size_t p = 0; p < count; ++p) {
        Part& part = parts_[p];
        for (std::uint32_t k = part.shardBegin[shard]; k < part.shardBegin[shard + 1]; ++k) {
          const std::uint32_t c = part.byShard[k];
          const auto ordinal = static_cast<std::uint32_t>(part.ordinal + c);
          bool added = false;
          std::uint32_t* slot = store_->findOrAdd(part.keys.data() + std::size_t{c} * words_, part.hashes[c],
                                                  kPending | ordinal, added);
          part.isNew[c] = added;
          if (added) {
            part.slot[c] = slot;
          } else {
            part.result[c] = *slot;
          }
        }
      }
    });
    for (std::size_t p = 0; p < count; ++p) {
      Part& part = parts_[p];
      part.firstNew = static_cast<std::uint32_t>(next_);
      part.newCount = static_cast<std::uint32_t>(std::count(part.isNew.begin(), part.isNew.end(), 1));
      next_ += part.newCount;
    }
    forParts(parallel, count, [&](std::size_t p, unsigned) {
      Part& part = parts_[p];
      std::uint32_t id = part.firstNew;
      for (std::size_t c = 0; c < part.candidates(); ++c) {
        if (!part.isNew[c]) continue;
        part.result[c] = id;
        *part.slot[c] = id;
        ++id;
      }
    });
    // A candidate met before in the level takes the number of the first.
    forParts(parallel, count, [&](std::size_t p, unsigned) {
      Part& part = parts_[p];
      for (std::size_t c = 0; c < part.candidates(); ++c) {
        if (part.isNew[c]) continue;
        const std::size_t ordinal = part.result[c] & ~kPending;
        const auto owner = std::upper_bound(parts_.begin(), parts_.begin() + static_cast<std::ptrdiff_t>(count), ordinal,
                                            [](std::size_t o, const Part& q) { return o < q.ordinal; }) - 1;
        part.result[c] = owner->result[ordinal - owner->ordinal];
      }
    });
  }

  // The level that reaches the budget: its candidates in order on one thread, new ones
  // kept while there is room.
  void numberInOrder(std::size_t count) {
    for (std::uint32_t shard = 0; shard < StateStore::kShards; ++shard) {
      std::size_t more = 0;
      for (std::size_t p = 0; p < count; ++p) more += parts_[p].shardBegin[shard + 1] - parts_[p].shardBegin[shard];
      store_->reserve(shard, std::min(more, ex_.budget - next_));
    }
    for (std::size_t p = 0; p < count; ++p) {
      Part& part = parts_[p];
      part.firstNew = static_cast<std::uint32_t>(next_);
      part.newCount = 0;
      for (std::size_t c = 0; c < part.candidates(); ++c) {
        const StateWord* key = part.keys.data() + c * words_;
        if (next_ < ex_.budget) {
          bool added = false;
          const std::uint32_t* slot = store_->findOrAdd(key, part.hashes[c], static_cast<std::uint32_t>(next_), added);
          part.result[c] = *slot;
          part.isNew[c] = added;
          if (added) {
            ++next_;
            ++part.newCount;
          }
        } else {
          const std::uint32_t known = store_->find(key, part.hashes[c]);
          part.result[c] = known == StateStore::kEmpty ? kDropped : known;
        }
      }
    }
  }

  // A part's edges with their numbers (a move past the budget leaves a mark instead),
  // and its new states into the next level. Returns the edges kept.
  std::size_t settlePart(Part& part, std::size_t levelEnd, std::vector<StateWord>& nextFrontier) {
    std::size_t in = 0, out = 0;
    for (std::uint32_t s = 0; s < part.count; ++s) {
      const std::uint32_t id = part.first + s;
      const std::size_t begin = out;
      for (std::uint32_t k = 0; k < part.edgeCount[s]; ++k) {
        std::uint32_t to = part.edges[in++];
        if (to & kCandidate) to = part.result[to & ~kCandidate];
        if (to == kDropped) {
          flags_[id] |= kFrontier;
          part.frontier = true;
          continue;
        }
        bool seen = false;
        for (std::size_t j = begin; j < out && !seen; ++j) seen = edges_[part.edgeAt + j] == to;
        if (!seen) edges_[part.edgeAt + out++] = to;
      }
      edgeCount_[id] = static_cast<std::uint8_t>(out - begin);
    }
    for (std::size_t c = 0; c < part.candidates(); ++c) {
      if (!part.isNew[c]) continue;
      const std::uint32_t id = part.result[c];
      setParent(id, part.from[c], part.inputs[c]);
      std::memcpy(nextFrontier.data() + (id - levelEnd) * words_, part.keys.data() + c * words_,
                  words_ * sizeof(StateWord));
    }
    return out;
  }

  void findTraps() {
    const std::size_t n = ex_.states;
    std::vector<std::uint32_t> record(n, 0);
    pool_.run(StateStore::kShards, [&](std::size_t shard, unsigned) {
      store_->forEachIn(static_cast<std::uint32_t>(shard), [&](const StateWord* key, std::uint32_t state) {
        if (state < n) record[state] = pagelot::recordOf(compiled_, key);
      });
    });
    store_.reset();
#ifdef __GLIBC__
    // The tables were grown many times over and sit in the heap among smaller blocks:
    // given back to the system here, they make room for the edges turned round.
    malloc_trim(0);
#endif
    std::vector<char> hope(n, 0);
    for (std::size_t i = 0; i < n; ++i) hope[i] = (flags_[i] & (kWins | kFrontier)) != 0;
    spreadHope(n, edgeCount_, edges_, hope, pool_);
    std::vector<char> trapSeen(story_.records.size(), 0);
    for (std::uint32_t i = 0; i < n; ++i) {
      if (hope[i] || trapSeen[record[i]]) continue;
      trapSeen[record[i]] = 1;
      ex_.traps.emplace_back(record[i], i);
    }
    findTrapEntries(hope, record);
  }

  // Every hopeless state was first found from some state; where that one still had
  // hope, the move between them is a way into the trap. Moves of one paragraph's choice
  // are told once: the option behind a letter is found by playing up to the state
  // where it was typed.
  void findTrapEntries(const std::vector<char>& hope, const std::vector<std::uint32_t>& record) {
    std::set<std::tuple<std::uint32_t, std::uint8_t, std::uint32_t>> moves;
    std::set<std::pair<std::uint32_t, std::uint32_t>> choices;
    CompiledPlay play(compiled_);
    Offer offer;
    std::vector<StateWord> key(words_);
    for (std::uint32_t i = 1; i < ex_.states; ++i) {
      if (hope[i]) continue;
      const Step step = ex_.stepTo(i);
      if (step.from == kNone || !hope[step.from]) continue;
      if (!moves.emplace(record[step.from], step.input.kind, step.input.value).second) continue;
      std::uint32_t piece = kNone;
      if (step.input.kind == Input::Link) {
        piece = step.input.value;
      } else if (step.input.kind == Input::Option) {
        if (!stateKey(play, step.from, key)) continue;
        play.offer(key.data(), offer);
        if (step.input.value >= offer.optionCount) continue;
        piece = compiled_.choices[offer.options[step.input.value]].line;
      }
      if (!choices.emplace(record[step.from], piece).second) continue;
      ex_.trapEntries.push_back(Exploration::TrapEntry{i, record[step.from], piece, record[i]});
    }
  }

  // The key of a state, played from the start along the moves that first found it.
  bool stateKey(CompiledPlay& play, std::uint32_t state, std::vector<StateWord>& key) {
    std::vector<Input> path;
    for (Step s = ex_.stepTo(state); s.set;) {
      path.push_back(s.input);
      if (s.from == kNone) break;
      s = ex_.stepTo(s.from);
    }
    path.pop_back();  // the start takes no input
    std::reverse(path.begin(), path.end());
    Offer offer;
    std::vector<PromptMove> moves;
    if (play.start(key.data()).kind != MoveResult::Prompt) return false;
    for (const Input& input : path) {
      play.offer(key.data(), offer);
      play.inputs(offer, key.data(), moves);
      const auto move = std::find_if(moves.begin(), moves.end(), [&](const PromptMove& m) {
        return static_cast<int>(m.input.kind) == static_cast<int>(input.kind) && m.input.value == input.value;
      });
      if (move == moves.end() || play.enter(key.data(), move->target, key.data()).kind != MoveResult::Prompt) return false;
    }
    return true;
  }
};

}  // namespace

std::size_t budgetByMemory(std::uint32_t keyWords, std::size_t storyBytes) {
  // A state takes its slot in the store (about 68% full once the budget is reached), its
  // way back (8 bytes), two flag bytes, about six edges, and its key in the level being
  // explored or the next while it is there, with a quarter more for the tables' growth
  // and the slices' lists; when traps are looked for and the passes back
  // do not settle, the edges twice and its record, the store given back before that.
  const double slot = 4.0 * (keyWords + 1) / 0.68;
  const double edges = 6 * 4.0;
  const double exploring = slot + 8 + 2 + edges + 2.4 * keyWords + 0.25 * (slot + edges);
  const double trapping = 8 + 2 + 2 * edges + 4 + 4 + 1;
  const double perState = std::max(exploring, trapping);
  // The story in memory and its findings take up to about ten times the file.
  const std::size_t story = std::min(10 * storyBytes, kBudgetMemory / 2);
  return std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(kBudgetMemory - story) / perState));
}

Step Exploration::stepTo(std::uint32_t state) const {
  const std::uint32_t from = parentFrom[state] & kNoState;
  const auto kind = static_cast<Input::Kind>(parentFrom[state] >> 30);
  return Step{from == kNoState ? kNone : from, Input{kind, parentValue[state]}, true};
}

Exploration explore(const StoryModel& story, const ExploreOptions& options) {
  Exploration ex;
  Explorer(story, options, ex).run();
  return ex;
}

std::string typedInput(const StoryModel& story, const Input& input, bool& typeable) {
  typeable = true;
  if (input.kind == Input::Look) return input.value == 1 ? "L" : "LOOK";
  if (input.kind == Input::Option) return std::string(1, pagelot::kLetters[input.value]);
  const auto parts = adv::splitMarkedLine(story.piece(input.value));
  return typedName(adv::toUpper(parts ? parts->text : std::string()), typeable);
}

std::vector<std::string> walkthrough(const StoryModel& story, const Exploration& exploration, const Step& step) {
  std::vector<std::string> lines;
  bool typeable = true;
  for (Step s = step; s.set;) {
    lines.push_back(typedInput(story, s.input, typeable));
    if (s.from == kNone) break;
    s = exploration.stepTo(s.from);
  }
  // The first step is the start itself, which takes no input.
  if (!lines.empty()) lines.pop_back();
  std::reverse(lines.begin(), lines.end());
  return lines;
}

std::vector<std::uint32_t> walkthroughRecords(const StoryModel& story, const Exploration& exploration, const Step& step) {
  std::vector<Input> inputs;
  for (Step s = step; s.set;) {
    inputs.push_back(s.input);
    if (s.from == kNone) break;
    s = exploration.stepTo(s.from);
  }
  if (!inputs.empty()) inputs.pop_back();  // the start takes no input
  std::reverse(inputs.begin(), inputs.end());
  std::vector<std::uint32_t> records;
  const pagelot::CompiledStory compiled = compileModel(story);
  pagelot::CompiledPlay play(compiled);
  pagelot::Offer offer;
  std::vector<pagelot::PromptMove> moves;
  std::vector<pagelot::StateWord> key(compiled.words);
  pagelot::MoveResult r = play.start(key.data());
  records.insert(records.end(), play.found().begin(), play.found().end());
  for (const Input& input : inputs) {
    if (r.kind != pagelot::MoveResult::Prompt) break;
    play.offer(key.data(), offer);
    play.inputs(offer, key.data(), moves);
    const auto move = std::find_if(moves.begin(), moves.end(), [&](const pagelot::PromptMove& m) {
      return static_cast<int>(m.input.kind) == static_cast<int>(input.kind) && m.input.value == input.value;
    });
    if (move == moves.end()) break;
    r = play.enter(key.data(), move->target, key.data());
    records.insert(records.end(), play.found().begin(), play.found().end());
  }
  return records;
}

}  // namespace storycheck
