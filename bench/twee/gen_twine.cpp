// Writes a Twee 3 story as Twine authors write them, for the import benchmark: PASSAGES
// passages of Harlowe 3 prose with every link form, if-chains on flags, numbers and
// carried lists, link effects, whitespace collapsing, entities and endings. The same
// seed gives the same file.
//
//   gen_twine PASSAGES SEED OUTPUT
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Builds a whole Twee story in one string, passage by passage, and writes it to disk at the end.
// One generator, seeded from the command line, is passed by reference through each sentence and
// choice, so adding or removing a draw changes the text that follows it. Its 64-bit state wraps on
// overflow, and the top 31 bits are used; a bound passed to it must be positive.
struct Random {
  std::uint64_t state;
  std::uint32_t next() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>(state >> 33);
  }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
};

const char* const kWords[] = {"lantern", "door", "stair", "cold", "wind", "river", "ash", "bell", "glass", "rope",
                              "narrow", "quiet", "window", "stone", "salt", "shadow", "map", "key", "tide", "moss"};
const char* const kThings[] = {"key", "lamp", "rope", "map", "coin", "knife"};

// Gives "The" plus 4 to 11 words; the literal 20 has to match the size of kWords.
std::string sentence(Random& r) {
  std::string s = "The";
  const int n = 4 + r.below(8);
  for (int i = 0; i < n; ++i) s += std::string(" ") + kWords[r.below(20)];
  return s + ".";
}

std::string room(int i) { return "Room " + std::to_string(i); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: gen_twine PASSAGES SEED OUTPUT\n", stderr);
    return 2;
  }
  // Text that is not a number becomes 0 here, so the check below refuses it too.
  const int passages = std::atoi(argv[1]);
  if (passages < 2) {
    std::fputs("gen_twine: at least 2 passages\n", stderr);
    return 2;
  }
  Random r{static_cast<std::uint64_t>(std::strtoull(argv[2], nullptr, 10)) * 2654435761ULL + 1};
  std::string out = ":: StoryTitle\nBenchmark\n\n:: StoryData\n{\"ifid\": \"0C0FFEE0-0000-4000-8000-000000000000\", "
                    "\"format\": \"Harlowe\", \"format-version\": \"3.3.9\", \"start\": \"Room 1\"}\n\n"
                    ":: Setup [startup]\n(set: $bag to (a:))(set: $coins to 0)(set: $lit to false)\n\n";
  for (int i = 1; i <= passages; ++i) {
    out += ":: " + room(i) + (i % 97 == 0 ? " [death]" : "") + " {\"position\":\"" + std::to_string(100 * (i % 50)) +
           "," + std::to_string(100 * (i / 50)) + "\"}\n";
    out += "    " + sentence(r) + " (print: $coins) " + sentence(r) + " &mdash; \\\n" + sentence(r) + "\n\n";
    out += "{\n  " + sentence(r) + "\n  (set: $coins to it + 1)\n  " + sentence(r) + "\n}\n";
    // Drawn once per passage, so the item that may go into the bag is the one the link further
    // down tests for.
    const char* thing = kThings[r.below(6)];
    if (r.below(3) == 0) out += std::string("(set: $bag to it + (a: \"") + thing + "\"))\n";
    if (r.below(4) == 0) out += "(set: $lit to " + std::string(r.below(2) ? "true" : "false") + ")\n";
    // Passages 97, 194 and so on end here without links.
    if (i % 97 == 0) {
      out += "The end of the road.\n\n";
      continue;
    }
    const int next = 1 + r.below(passages);
    // Each visit adds a coin before this test, so the second branch first opens in the fourth
    // passage visited.
    out += "(if: $lit)[The lamp shows " + sentence(r) + "](else-if: $coins > 3)[" + sentence(r) + "](else:)[" +
           sentence(r) + "]\n";
    // The modulo wraps the chain: with 100 passages, Room 100 leads to Room 1.
    out += "[[Go on->" + room(i % passages + 1) + "]]\n";
    out += "(if: $bag contains \"" + std::string(thing) + "\")[ [[Use the " + thing + "|" + room(next) + "]] ]\n";
    out += "(if: $coins > 2)[(link-goto: \"Pay\", \"" + room(1 + r.below(passages)) + "\")]\n";
    out += "(link: \"Light the lamp\")[(set: $lit to true)(go-to: \"" + room(1 + r.below(passages)) + "\")]\n";
    out += "[[" + room(1 + r.below(passages)) + "<-Back]]\n\n";
  }
  std::ofstream file(argv[3], std::ios::binary | std::ios::trunc);
  file << out;
  // Closing first flushes the buffer, so the check below also catches a late write failure.
  file.close();
  if (!file) {
    std::fprintf(stderr, "gen_twine: %s cannot be written\n", argv[3]);
    return 1;
  }
  return 0;
}
