// What the checker tells about one paragraph and the story: prose words, leads, the sets
// of objects carried on arrival.
#include <gtest/gtest.h>

#include <fstream>

#include "program_run.h"
#include "story_facts.h"

using namespace storycheck;

namespace {

TEST(ProseWords, CountRunsThatHoldALetterOrADigit) {
  const struct {
    const char* text;
    std::size_t words;
  } cases[] = {
      {"", 0},
      {"   ", 0},
      {"   One two  three.", 3},
      {"-- * -- ...", 0},                  // marks standing alone
      {"well--known *bold* +plus+", 3},    // marks beside letters
      {"~KEY @LAMP #win", 3},              // in text these are words like any other
      {"1873, or 42.", 3},
      {"caf\xE9 \xC0 la cr\xE8me", 4},     // Windows-1252 accented letters
      {"\xAB Oui \xBB \x96 non", 2},       // guillemets and a dash
      {"tab\tand\rbreak", 3},
      {"a\xA0" "b", 2},                    // a no-break space parts words
  };
  for (const auto& c : cases) EXPECT_EQ(proseWords(c.text), c.words) << c.text;
}

TEST(RecordWords, CountTextAndOptionTextsOnly) {
  ScratchDir dir;
  StoryModel story;
  ASSERT_EQ(loadStory(dir.write("s.adv", {"#startHall", "* Hall", "   The old hall.", "continued here", ">LAMP",
                                          "<ROPE-LONG", "+Go north+Far Away Place~LAMP", ":ROPE:Far Away Place",
                                          "#xyz never shown", "* Far Away Place", "#win", "#endt"})
                          .string(),
                      story),
            "");
  // 3 + 2 text, 2 option words; no names, and nothing of the "#" line pagelot ignores.
  EXPECT_EQ(recordWords(story, 0), 7u);
  EXPECT_EQ(recordWords(story, 1), 0u);
  EXPECT_EQ(readingMinutes(0), 0u);
  EXPECT_EQ(readingMinutes(1), 1u);
  EXPECT_EQ(readingMinutes(200), 1u);
  EXPECT_EQ(readingMinutes(201), 2u);
}

// Leads here on every paragraph of the sample, against the story file read line by line.
TEST(LeadsHere, AreTheSampleFilesOptionsLinksAndDiverts) {
  StoryModel story;
  ASSERT_EQ(loadStory(EXAMPLES_DIR "/lighthouse.adv", story), "");
  std::ifstream file(EXAMPLES_DIR "/lighthouse.adv", std::ios::binary);
  struct Line {
    std::string paragraph, kind, text, target;
  };
  std::vector<Line> lines;
  std::string paragraph;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("* ", 0) == 0) paragraph = line.substr(2);
    if (line.rfind("#div", 0) == 0) lines.push_back({paragraph, "divert", "", line.substr(4)});
    if (line.size() > 1 && (line[0] == '+' || line[0] == ':')) {
      const std::size_t second = line.find(line[0], 1);
      std::string target = line.substr(second + 1);
      target = target.substr(0, target.find('~'));
      lines.push_back({paragraph, line[0] == '+' ? "option" : "link", line.substr(1, second - 1), target});
    }
  }
  std::size_t total = 0;
  for (const Record& rec : story.records) {
    std::vector<std::string> expected, got;
    for (const Line& l : lines) {
      if (l.target == rec.name) expected.push_back(l.paragraph + "|" + l.kind + "|" + l.text);
    }
    for (const Lead& lead : leadsHere(story, rec.name)) {
      const char* kind = lead.kind == Lead::Option ? "option" : lead.kind == Lead::Link ? "link" : "divert";
      got.push_back(std::string(story.records[lead.record].name) + "|" + kind + "|" + lead.text);
      EXPECT_EQ(lead.target, rec.name);
    }
    EXPECT_EQ(got, expected) << rec.name;
    total += got.size();
  }
  EXPECT_GT(total, story.records.size() / 2);
}

TEST(LeadsFrom, GiveLettersRowsAndConditions) {
  ScratchDir dir;
  StoryModel story;
  ASSERT_EQ(loadStory(dir.write("s.adv", {"#startHall", "* Hall", "   Hall.", "+Up+Attic~LAMP~@-WET", ":LAMP:Attic",
                                          "+Down+Cellar", ":ROPE:Well", "* Attic", "#divHall", "#endt"})
                          .string(),
                      story),
            "");
  const std::vector<Lead> leads = leadsFrom(story, 0);
  ASSERT_EQ(leads.size(), 4u);
  EXPECT_EQ(leads[0].letter, 'A');
  EXPECT_EQ(leads[0].condition, "LAMP~@-WET");
  EXPECT_EQ(leads[1].kind, Lead::Link);
  EXPECT_EQ(leads[1].row, 0u);
  EXPECT_EQ(leads[2].letter, 'B');
  EXPECT_EQ(leads[2].row, 1u);
  EXPECT_EQ(leads[3].row, 1u);
  EXPECT_EQ(leads[3].target, "Well");
  const std::vector<Lead> here = leadsHere(story, "Hall");
  ASSERT_EQ(here.size(), 1u);
  EXPECT_EQ(here[0].kind, Lead::Divert);
  EXPECT_EQ(here[0].record, 1u);
}

// The sets carried at a paragraph, exact: fixtures with two and three sets, objects that
// are always, sometimes and never carried there, a paragraph only passed through, and one
// nothing reaches.
TEST(ReachedWith, IsExactFromTheExploration) {
  ScratchDir dir;
  const struct {
    std::vector<std::string> story;
    const char* paragraph;
    std::vector<std::vector<std::string>> sets;
    std::vector<std::string> always, sometimes, never;
    bool reachable, inPassing;
  } cases[] = {
      // Two sets: the lamp always, the flag only once the cellar was seen.
      {{"#startHall", "* Hall", "   Hall.", ">LAMP", "+Cellar+Cellar", "+Yard+Yard", "* Cellar", "   Cellar.",
        ">-SEEN", "+Up+Yard", "* Yard", "   Yard.", "+Win+End", "* End", "#win", "* Shed", ">ROPE", "#endt"},
       "Yard",
       {{"LAMP"}, {"LAMP", "-SEEN"}},
       {"LAMP"},
       {"-SEEN"},
       {"ROPE"},
       true,
       false},
      // Three sets, one of them empty; a drop on the way.
      {{"#startHall", "* Hall", "   Hall.", "+Key+Hut", "+Drop+Pond", "+Go+Yard", "* Hut", ">KEY", ">COIN",
        "+Go+Yard", "* Pond", "   Pond.", ">KEY", "+Go+Shore", "* Shore", "<KEY", ">COIN", "+Go+Yard", "* Yard",
        "   Yard.", "+Back+Hall", "#endt"},
       "Yard",
       {{}, {"KEY", "COIN"}, {"COIN"}},
       {},
       {"KEY", "COIN"},
       {},
       true,
       false},
      // Passed through by a divert only: no prompt there, no set kept.
      {{"#startHall", "* Hall", "   Hall.", "+Go+Hop", "* Hop", "   Hop.", "#divHall", "#endt"},
       "Hop",
       {},
       {},
       {},
       {},
       true,
       true},
      {{"#startHall", "* Hall", "   Hall.", "+Stay+Hall", "* Attic", "   Dust.", "#endt"}, "Attic", {}, {}, {}, {},
       false, false},
  };
  for (const auto& c : cases) {
    StoryModel story;
    ASSERT_EQ(loadStory(dir.write("s.adv", c.story).string(), story), "");
    const ReachedWith r = reachedWith(story, c.paragraph, ExploreOptions{});
    EXPECT_TRUE(r.exists);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.reachable, c.reachable) << c.paragraph;
    EXPECT_EQ(r.inPassing, c.inPassing) << c.paragraph;
    EXPECT_EQ(r.sets, c.sets) << c.paragraph;
    if (!c.sets.empty()) {
      EXPECT_EQ(r.always, c.always);
      EXPECT_EQ(r.sometimes, c.sometimes);
      EXPECT_EQ(r.never, c.never);
    }
    // The watch changes nothing else the exploration finds.
    const Exploration plain = explore(story, ExploreOptions{});
    ExploreOptions watching;
    watching.watch = watchOf(story, c.paragraph);
    const Exploration watched = explore(story, watching);
    EXPECT_EQ(plain.states, watched.states);
    EXPECT_EQ(plain.recordReached, watched.recordReached);
  }
  StoryModel story;
  ASSERT_EQ(loadStory(dir.write("s.adv", cases[0].story).string(), story), "");
  EXPECT_FALSE(reachedWith(story, "Nowhere", ExploreOptions{}).exists);
}

}  // namespace
