// NameTable: a set of short names (identifiers, object keys) in the order they were added.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace compiler {

// Open addressing in a power-of-two table, at most half full. The library's sets find a
// bucket by dividing by a prime and allocate a node per name; for the generator's
// thousands of lookups of names a few bytes long, those cost more than the rest.
class NameTable {
 public:
  bool contains(std::string_view name) const { return !slots_.empty() && slots_[slotOf(name, hashOf(name))] != 0; }

  // 1 + the index of name in names(), or 0 when it is not there.
  std::uint32_t position(std::string_view name) const {
    return slots_.empty() ? 0 : slots_[slotOf(name, hashOf(name))];
  }

  // For each name, whether it is there, into found (as 0 or 1). Lookups of names in a
  // large table wait on the memory of each slot and name in turn; taken in a batch, the
  // slots and names of the lookups ahead are fetched while the current one compares.
  // The names lie side by side in arena, each ending where ends says.
  void containsMany(std::string_view arena, const std::vector<std::uint32_t>& ends, std::vector<char>& found) const {
    struct Names {
      std::string_view arena;
      const std::vector<std::uint32_t>& ends;
      std::size_t size() const { return ends.size(); }
      std::string_view operator[](std::size_t i) const {
        const std::uint32_t begin = i == 0 ? 0 : ends[i - 1];
        return arena.substr(begin, ends[i] - begin);
      }
    } names{arena, ends};
    found.assign(names.size(), 0);
    if (slots_.empty()) return;
    constexpr std::size_t kAhead = 8;  // the distance of each stage from the next
    constexpr std::size_t kRing = 4 * kAhead;
    std::uint64_t hashes[kRing];
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = 0; i < names.size() + 2 * kAhead; ++i) {
      if (i < names.size()) {  // stage 1: the slot
        hashes[i % kRing] = hashOf(names[i]);
        __builtin_prefetch(&slots_[static_cast<std::size_t>(hashes[i % kRing]) & mask]);
      }
      if (i >= kAhead && i - kAhead < names.size()) {  // stage 2: the entry it points at
        const std::uint32_t entry = slots_[static_cast<std::size_t>(hashes[(i - kAhead) % kRing]) & mask];
        if (entry != 0) {
          __builtin_prefetch(&hashes_[entry - 1]);
          __builtin_prefetch(&names_[entry - 1]);
        }
      }
      if (i >= 2 * kAhead) {  // stage 3: the comparison
        const std::size_t j = i - 2 * kAhead;
        found[j] = slots_[slotOf(names[j], hashes[j % kRing])] != 0;
      }
    }
  }

  // Room for n names without growing.
  void reserve(std::size_t n) {
    names_.reserve(n);
    hashes_.reserve(n);
    std::size_t size = std::max<std::size_t>(64, slots_.size());
    while (size < 2 * n) size *= 2;
    if (size > slots_.size()) {
      slots_.assign(size, 0);
      for (std::size_t i = 0; i < names_.size(); ++i) slots_[slotOf(names_[i], hashes_[i])] = static_cast<std::uint32_t>(i + 1);
    }
  }

  // Adds name unless it is there; true when it was added.
  bool add(std::string_view name) {
    if (2 * (names_.size() + 1) > slots_.size()) grow();
    const std::uint64_t hash = hashOf(name);
    const std::size_t slot = slotOf(name, hash);
    if (slots_[slot] != 0) return false;
    names_.emplace_back(name);
    hashes_.push_back(hash);
    slots_[slot] = static_cast<std::uint32_t>(names_.size());
    return true;
  }

  const std::vector<std::string>& names() const { return names_; }  // in the order added

 private:
  std::vector<std::string> names_;
  std::vector<std::uint64_t> hashes_;  // of each name, compared before the name itself
  std::vector<std::uint32_t> slots_;   // 1 + an index into names_, or 0 for a free slot

  // Names here are a few bytes long, and a hash that multiplies once per byte makes each
  // lookup wait on a chain of multiplications. This one reads the name as a few words,
  // the first and last overlapping, and multiplies each on its own.
  static std::uint64_t hashOf(std::string_view name) {
    constexpr std::uint64_t kA = 0x9E3779B97F4A7C15u, kB = 0xC2B2AE3D27D4EB4Fu;
    const char* p = name.data();
    const std::size_t n = name.size();
    std::uint64_t hash = n * kB;
    if (n >= 8) {
      for (std::size_t i = 0; i + 8 < n; i += 8) hash ^= (load<std::uint64_t>(p + i) + i) * kA;
      hash ^= load<std::uint64_t>(p + n - 8) * kB;
    } else if (n >= 4) {
      hash ^= ((std::uint64_t{load<std::uint32_t>(p)} << 32) | load<std::uint32_t>(p + n - 4)) * kA;
    } else if (n > 0) {
      const auto byte = [&](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(p[i])}; };
      hash ^= ((byte(0) << 16) | (byte(n / 2) << 8) | byte(n - 1)) * kA;
    }
    hash = (hash ^ (hash >> 32)) * kB;  // the table uses the low bits: mix the high ones in
    return hash ^ (hash >> 29);
  }

  template <typename Word>
  static Word load(const char* p) {
    Word word;
    std::memcpy(&word, p, sizeof word);
    return word;
  }

  // The slot that holds name, or the free slot where it would go.
  std::size_t slotOf(std::string_view name, std::uint64_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = static_cast<std::size_t>(hash) & mask;; slot = (slot + 1) & mask) {
      const std::uint32_t entry = slots_[slot];
      if (entry == 0 || (hashes_[entry - 1] == hash && names_[entry - 1] == name)) return slot;
    }
  }

  void grow() {
    slots_.assign(std::max<std::size_t>(64, 2 * slots_.size()), 0);
    for (std::size_t i = 0; i < names_.size(); ++i) {
      slots_[slotOf(names_[i], hashes_[i])] = static_cast<std::uint32_t>(i + 1);
    }
  }
};

}  // namespace compiler
