// The checker against the real pagelot on random stories: every walkthrough that
// "scrivano --walkthrough" prints for a reachable paragraph, played by pagelot in plain
// mode, shows that paragraph; no paragraph the checker calls unreachable is ever shown
// by pagelot playing at random.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "program_run.h"
#include "story_facts.h"
#include "story_tools.h"

using namespace storycheck;

namespace {

const char* const kObjects[] = {"LAMP", "KEY", "ROPE", "-SEEN"};

struct RandomRecord {
  std::string name;
  std::string marker;  // its text, unique to the record
  std::uint32_t line;  // of its header
};

struct RandomStory {
  std::vector<std::string> lines;
  std::vector<RandomRecord> records;
};

// Options with conditions ("@" now and then), pick-ups, drops, links, diverts, returns,
// wins, losses and targets without a record; now and then a line out of the editor's order.
RandomStory randomStory(std::mt19937& rng) {
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
  const std::size_t count = 4 + pick(6);
  auto name = [&](std::size_t i) { return i == count ? std::string("Nowhere") : "P" + std::to_string(i + 1); };
  auto target = [&] { return name(pick(10) == 0 ? count : pick(count)); };
  auto object = [&] { return std::string(kObjects[pick(4)]); };
  RandomStory s;
  s.lines.push_back("#startP1");
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0 && pick(8) == 0) continue;  // no record: a missing target
    // Now and then a second record of a name already used: which one a move finds
    // depends on where the reader stands.
    const bool twin = i > 1 && pick(6) == 0;
    const std::string own = twin ? name(pick(i)) : name(i);
    const std::string text = "Marker " + own + (twin ? " twin " + std::to_string(i) : std::string()) + ".";
    s.records.push_back(RandomRecord{own, text, static_cast<std::uint32_t>(s.lines.size() + 1)});
    s.lines.push_back("* " + own);
    s.lines.push_back("   " + text);
    std::vector<std::string> body;
    for (std::size_t k = pick(3); k > 0; --k) body.push_back(">" + object());
    for (std::size_t k = pick(2); k > 0; --k) body.push_back("<" + object());
    const std::size_t flag = pick(12);
    if (i > 0 && flag == 0) {
      body.push_back("#win");
    } else if (i > 0 && flag == 1) {
      body.push_back("#die");
    } else if (flag == 2) {
      body.push_back("#ret");
    } else if (flag == 3) {
      body.push_back("#div" + target());
    } else {
      for (std::size_t k = 1 + pick(4); k > 0; --k) {
        std::string option = "+Way " + std::to_string(k) + "+" + target();
        for (std::size_t c = pick(4) == 0 ? 1 + pick(2) : 0; c > 0; --c) option += "~" + std::string(pick(3) == 0 ? "@" : "") + object();
        body.push_back(option);
      }
      if (pick(3) == 0) body.push_back(":" + object() + ":" + target());
      if (pick(6) == 0) std::swap(body.front(), body.back());  // out of the editor's order
    }
    s.lines.insert(s.lines.end(), body.begin(), body.end());
  }
  s.lines.push_back("#endrandom");
  return s;
}

// Random lines a player might type (no SAVE, RESTORE, QUIT or RESTART: they ask back).
std::string randomInput(std::mt19937& rng, std::size_t lines) {
  static const char* const kTyped[] = {"A", "B", "C", "D", "E", "LOOK", "L", "I", "LAMP", "KEY", "ROPE", "XYZZY", ""};
  std::string input;
  for (std::size_t i = 0; i < lines; ++i) input += std::string(kTyped[rng() % std::size(kTyped)]) + "\n";
  return input;
}

TEST(Differential, WalkthroughsShowTheirParagraphAndUnreachableOnesAreNeverShown) {
  std::mt19937 rng(2024);
  ScratchDir dir;
  std::size_t walked = 0, unreachableSeen = 0, twins = 0;
  for (int round = 0; round < 60; ++round) {
    const RandomStory s = randomStory(rng);
    dir.write("r.adv", s.lines);
    std::string story;
    for (const std::string& l : s.lines) story += l + "\n";
    StoryModel model;
    ASSERT_EQ(loadStory((dir.path() / "r.adv").string(), model), "") << story;
    const CheckReport report = checkStory(model, CheckOptions{});
    ASSERT_TRUE(report.exploration.complete);
    std::set<std::uint32_t> unreachable;  // header lines
    for (const Finding& f : report.findings) {
      if (f.kind == "unreachable") unreachable.insert(f.line);
    }
    std::set<std::string> walkedNames;
    for (const RandomRecord& rec : s.records) {
      if (unreachable.count(rec.line) || !walkedNames.insert(rec.name).second) continue;
      const ProgramRun walk = runProgram(SCRIVANO_PATH, {"--walkthrough", "r.adv", rec.name}, dir.path());
      ASSERT_EQ(walk.status, 0) << rec.name << "\n" << story << walk.err;
      const ProgramRun play = runProgram(PAGELOT_PATH, {"r.adv"}, dir.path(), walk.out);
      // One of the records of that name is shown.
      bool shown = false;
      for (const RandomRecord& other : s.records) {
        shown = shown || (other.name == rec.name && play.out.find(other.marker) != std::string::npos);
      }
      EXPECT_TRUE(shown) << "walkthrough to " << rec.name << ":\n" << walk.out << "story:\n" << story << "pagelot:\n" << play.out;
      ++walked;
    }
    // Each reachable record by its own walkthrough: the record itself is shown, even
    // where another record has its name.
    for (std::size_t r = 0; r < model.records.size(); ++r) {
      if (!report.exploration.recordReached[r]) continue;
      std::string input;
      for (const std::string& line : walkthrough(model, report.exploration, report.exploration.firstEntry[r])) {
        input += line + "\n";
      }
      const ProgramRun play = runProgram(PAGELOT_PATH, {"r.adv"}, dir.path(), input);
      EXPECT_NE(play.out.find(s.records[r].marker), std::string::npos)
          << "walkthrough to " << s.records[r].marker << ":\n" << input << "story:\n" << story << "pagelot:\n" << play.out;
      twins += s.records[r].marker.find("twin") != std::string::npos;
    }
    for (int seed = 0; seed < 12 && !unreachable.empty(); ++seed) {
      const ProgramRun play = runProgram(PAGELOT_PATH, {"r.adv"}, dir.path(), randomInput(rng, 60));
      for (const RandomRecord& rec : s.records) {
        if (!unreachable.count(rec.line)) continue;
        EXPECT_EQ(play.out.find(rec.marker), std::string::npos)
            << rec.marker << " was shown:\n" << story << "pagelot:\n" << play.out;
      }
      ++unreachableSeen;
    }
  }
  // The stories really exercise both halves.
  EXPECT_GT(walked, 100u);
  EXPECT_GT(unreachableSeen, 20u);
  EXPECT_GT(twins, 5u);  // second records of a name that play does reach
}

// The longest winning play wins in pagelot too; and the objects pagelot's INVENTORY lists
// at a paragraph reached by its walkthrough are one of the sets Reached with tells there
// (flags, which INVENTORY never lists, left out).
TEST(Differential, TheLongestWinWinsAndInventoriesAreAmongTheReachedSets) {
  std::mt19937 rng(77);
  ScratchDir dir;
  std::size_t longest = 0, inventories = 0;
  for (int round = 0; round < 30; ++round) {
    const RandomStory s = randomStory(rng);
    dir.write("r.adv", s.lines);
    std::string story;
    for (const std::string& l : s.lines) story += l + "\n";
    StoryModel model;
    ASSERT_EQ(loadStory((dir.path() / "r.adv").string(), model), "") << story;
    const Exploration ex = explore(model, ExploreOptions{});
    if (ex.lastWinEntry.set) {
      std::string input;
      for (const std::string& line : walkthrough(model, ex, ex.lastWinEntry)) input += line + "\n";
      const ProgramRun play = runProgram(PAGELOT_PATH, {"r.adv"}, dir.path(), input);
      EXPECT_NE(play.out.find("Press any key to exit."), std::string::npos) << input << story << play.out;
      ++longest;
    }
    for (std::size_t r = 0; r < model.records.size(); ++r) {
      if (!ex.recordReached[r] || model.records[r].firstOfName != r) continue;
      const ReachedWith reached = reachedWith(model, model.records[r].name, ExploreOptions{});
      if (reached.inPassing || reached.sets.empty()) continue;
      std::string input;
      for (const std::string& line : walkthrough(model, ex, ex.firstEntry[r])) input += line + "\n";
      const ProgramRun play = runProgram(PAGELOT_PATH, {"r.adv"}, dir.path(), input + "I\n");
      const std::size_t at = play.out.rfind(">I\n");
      if (at == std::string::npos) continue;  // the game ended there
      std::set<std::string> carried;
      std::size_t line = at + 3;
      for (std::size_t end; (end = play.out.find('\n', line)) != std::string::npos; line = end + 1) {
        const std::string text = play.out.substr(line, end - line);
        if (text.rfind("\xE2\x99\xA6 ", 0) == 0) carried.insert(text.substr(4));
      }
      bool among = false;
      for (const auto& set : reached.sets) {
        std::set<std::string> objects;
        for (const std::string& o : set) {
          if (o.empty() || o[0] != '-') objects.insert(o);
        }
        among = among || objects == carried;
      }
      EXPECT_TRUE(among) << model.records[r].name << ":\n" << input << story << play.out;
      ++inventories;
    }
  }
  EXPECT_GT(longest, 1u);  // few random stories can be won
  EXPECT_GT(inventories, 30u);
}

}  // namespace
