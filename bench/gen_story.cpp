// gen_story: writes a large, valid story file for the benchmarks, the same for the same seed.
//
//   gen_story [--last NAME] PARAGRAPHS SEED OUTPUT
//
// Records are named "Para1" to "ParaN" and follow one another in that order; the start line
// names Para1, whose first option (A) leads to the last record, so a benchmark can time one
// move across the whole file. --last gives the last record another name. Neither the first
// nor the last record has a flag line. Every record is shaped like one the editor writes:
// text broken at 80 columns, pick-ups, drops, then one flag line or up to 12 options and up
// to 4 links.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "line_file.h"

namespace {

// splitmix64: small, fast, and the same sequence on every platform and library (the
// standard distributions are not), which keeps a seed's story identical everywhere.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform enough in [lo, hi] for test data.
  std::size_t range(std::size_t lo, std::size_t hi) { return lo + static_cast<std::size_t>(next() % (hi - lo + 1)); }
  bool percent(unsigned p) { return next() % 100 < p; }

 private:
  std::uint64_t state_;
};

constexpr std::string_view kWords[] = {
    "the",    "a",      "old",     "door",   "stone",   "river",  "lantern", "path",   "shadow", "wind",
    "you",    "see",    "hear",    "walk",   "slowly",  "under",  "over",    "beyond", "quiet",  "cold",
    "tower",  "bridge", "forest",  "narrow", "winding", "stair",  "hall",    "and",    "of",     "into",
    "light",  "dark",   "water",   "ancient", "silver", "iron",   "moss",    "rain",   "fire",   "ash",
    "there",  "is",     "was",     "ahead",  "behind",  "left",   "right",   "far",    "near",   "long",
    "voice",  "song",   "bell",    "gate",   "wall",    "field",  "road",    "hill",   "sea",    "cave",
};
constexpr std::string_view kSyllables[] = {"BA", "RO", "KEL", "MI", "TOR", "SAN", "DU", "LEF",
                                           "GRI", "NO", "VEK", "AL", "OP", "ZA", "WIN", "HEM"};
constexpr std::string_view kFlags[] = {"-SEEN", "-OPENED", "-WARNED", "-BLESSED", "-CURSED", "-PAID"};
constexpr std::size_t kPoolSize = 100;
constexpr std::string_view kOptionVerbs[] = {"Go", "Follow", "Climb", "Enter", "Leave by", "Search", "Cross"};

// Up to 100 distinct object names, letters only and at most 9 of them (Z-machine words).
std::vector<std::string> objectPool(Rng& rng) {
  std::vector<std::string> pool;
  for (int tries = 0; pool.size() < kPoolSize && tries < 10000; ++tries) {
    std::string name;
    const std::size_t parts = rng.range(2, 3);
    for (std::size_t i = 0; i < parts; ++i) name += kSyllables[rng.range(0, std::size(kSyllables) - 1)];
    if (name.size() > 9) continue;
    bool seen = false;
    for (const auto& p : pool) seen = seen || p == name;
    if (!seen) pool.push_back(name);
  }
  return pool;
}

// Breaks one text paragraph the editor's way: three spaces first, at most 80 characters a
// line, each break at the last space within 81 characters, the space dropped.
void writeTextParagraph(adv::AtomicLineWriter& out, std::string text) {
  text.insert(0, "   ");
  while (text.size() > 80) {
    const std::size_t space = text.rfind(' ', 80);
    out.writeLine(std::string_view(text).substr(0, space));
    text.erase(0, space + 1);
  }
  out.writeLine(text);
}

std::string sentence(Rng& rng, std::size_t minChars) {
  std::string s;
  while (s.size() < minChars) {
    if (!s.empty()) s += ' ';
    s += kWords[rng.range(0, std::size(kWords) - 1)];
  }
  s[0] = static_cast<char>(s[0] - 'a' + 'A');
  return s + '.';
}

struct Generator {
  Rng rng;
  std::size_t count;
  std::string lastName;
  std::vector<std::string> objects;  // the pool, then the flags
  std::size_t poolCount = 0;

  std::string name(std::size_t i) const { return i == count ? lastName : "Para" + std::to_string(i); }
  std::string randomTarget() { return name(rng.range(1, count)); }
  const std::string& randomObject() {
    // Flags turn up now and then; ordinary objects most of the time.
    if (rng.percent(10)) return objects[poolCount + rng.range(0, std::size(kFlags) - 1)];
    return objects[rng.range(0, poolCount - 1)];
  }

  void record(adv::AtomicLineWriter& out, std::size_t i) {
    out.writeLine("* " + name(i));
    const std::size_t paragraphs = rng.range(1, 3);
    for (std::size_t p = 0; p < paragraphs; ++p) writeTextParagraph(out, sentence(rng, rng.range(30, 260)));
    if (rng.percent(25))
      for (std::size_t n = rng.range(1, 3); n > 0; --n) out.writeLine(">" + randomObject());
    if (rng.percent(15))
      for (std::size_t n = rng.range(1, 2); n > 0; --n) out.writeLine("<" + randomObject());

    if (i != 1 && i != count) {
      const std::size_t roll = rng.range(0, 999);
      if (roll < 30) {
        out.writeLine("#ret");
        return;
      }
      if (roll < 60) {
        out.writeLine("#div" + randomTarget());
        return;
      }
      if (roll < 64) {
        out.writeLine("#die");
        return;
      }
      if (roll < 66) {
        out.writeLine("#win");
        return;
      }
    }
    const std::size_t options = rng.range(1, 12);
    for (std::size_t o = 0; o < options; ++o) {
      std::string line = "+";
      line += kOptionVerbs[rng.range(0, std::size(kOptionVerbs) - 1)];
      line += ' ';
      line += kWords[rng.range(0, std::size(kWords) - 1)];
      line += '+';
      // The first record's first option crosses the whole file, unconditionally.
      const bool toEnd = i == 1 && o == 0;
      line += toEnd ? name(count) : randomTarget();
      if (!toEnd && rng.percent(25)) {
        for (std::size_t c = rng.percent(20) ? 2 : 1; c > 0; --c) {
          line += '~';
          if (rng.percent(40)) line += '@';
          line += randomObject();
        }
      }
      out.writeLine(line);
    }
    if (rng.percent(15))
      for (std::size_t n = rng.range(1, 2); n > 0; --n) out.writeLine(":" + randomObject() + ":" + randomTarget());
  }
};

bool parseCount(std::string_view text, std::uint64_t& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

int usage() {
  std::fputs("usage: gen_story [--last NAME] PARAGRAPHS SEED OUTPUT\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> positional;
  std::string lastName;
  bool lastGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--last") {
      if (++i == argc) return usage();
      lastName = argv[i];
      lastGiven = true;
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 3) return usage();
  std::uint64_t count = 0;
  std::uint64_t seed = 0;
  if (!parseCount(positional[0], count) || count == 0) {
    std::fprintf(stderr, "gen_story: PARAGRAPHS must be a whole number of at least 1, not \"%.*s\"\n",
                 static_cast<int>(positional[0].size()), positional[0].data());
    return 2;
  }
  if (!parseCount(positional[1], seed)) {
    std::fprintf(stderr, "gen_story: SEED must be a whole number, not \"%.*s\"\n",
                 static_cast<int>(positional[1].size()), positional[1].data());
    return 2;
  }
  // A target cannot hold "~", and a name that looks like another paragraph's would be ambiguous.
  if (lastGiven && (lastName.empty() || lastName.find('~') != std::string::npos ||
                    lastName.find_first_of("\r\n") != std::string::npos ||
                    (lastName.starts_with("Para") && lastName.find_first_not_of("0123456789", 4) == std::string::npos))) {
    std::fputs("gen_story: --last NAME must be non-empty, without \"~\" or line breaks, and not of the form ParaNUMBER\n",
               stderr);
    return 2;
  }

  Generator gen{Rng(seed), static_cast<std::size_t>(count), lastGiven ? lastName : "Para" + std::to_string(count), {}};
  gen.objects = objectPool(gen.rng);
  gen.poolCount = gen.objects.size();
  for (auto flag : kFlags) gen.objects.emplace_back(flag);

  const std::string output(positional[2]);
  adv::AtomicLineWriter out(output);
  if (!out.open()) {
    std::fprintf(stderr, "gen_story: cannot write %s: %s\n", output.c_str(), std::strerror(out.error()));
    return 1;
  }
  out.writeLine("#start" + gen.name(1));
  for (std::size_t i = 1; i <= gen.count; ++i) gen.record(out, i);
  out.writeLine("#endbench");
  if (!out.commit()) {
    std::fprintf(stderr, "gen_story: cannot write %s: %s\n", output.c_str(), std::strerror(out.error()));
    return 1;
  }
  return 0;
}
