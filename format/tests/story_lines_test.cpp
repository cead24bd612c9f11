// Line kinds and the splitting of option, link and flag lines.
#include "story_lines.h"

#include <gtest/gtest.h>

namespace {

using adv::FlagWord;

TEST(StoryLines, StartHeaderAndEndLinesKeepTheirTextVerbatim) {
  EXPECT_TRUE(adv::isStartLine("#startHall"));
  EXPECT_EQ(adv::startParagraph("#startHall"), "Hall");
  EXPECT_EQ(adv::startParagraph("#start Hall"), " Hall");
  EXPECT_EQ(adv::startParagraph("#start"), "");
  EXPECT_FALSE(adv::isStartLine("#Start"));

  EXPECT_TRUE(adv::isRecordHeader("* Hall "));
  EXPECT_EQ(adv::headerName("* Hall "), "Hall ");
  EXPECT_FALSE(adv::isRecordHeader("*Hall"));

  EXPECT_TRUE(adv::isEndLine("#endmyquest"));
  EXPECT_EQ(adv::endTitle("#endmyquest"), "myquest");
  EXPECT_EQ(adv::endTitle("#end"), "");
}

TEST(StoryLines, FlagWordIsReadFromPositionsTwoToFour) {
  const struct {
    const char* line;
    FlagWord word;
  } cases[] = {
      {"#win", FlagWord::Win},   {"#die", FlagWord::Die},        {"#ret", FlagWord::Ret},
      {"#divCellar", FlagWord::Div}, {"#endTitle", FlagWord::End}, {"#winner", FlagWord::Win},
      {"#def", FlagWord::None},  {"#wi", FlagWord::None},        {"win", FlagWord::None},
      {"", FlagWord::None},      {"#WIN", FlagWord::None},
  };
  for (const auto& c : cases) EXPECT_EQ(adv::flagWord(c.line), c.word) << c.line;
  EXPECT_EQ(adv::divertTarget("#divThe Cellar"), "The Cellar");
  EXPECT_EQ(adv::divertTarget("#div"), "");
}

TEST(StoryLines, MarkedLinesSplitAtTheFirstMarkerAfterTheFirstCharacter) {
  const struct {
    const char* line;
    bool found;
    const char* text;
    const char* rest;
  } cases[] = {
      {"+Go north+Cellar", true, "Go north", "Cellar"},
      {"+Pray+Hall~-BLESSED", true, "Pray", "Hall~-BLESSED"},
      {"++Hall", true, "", "Hall"},
      {"+a+b+c", true, "a", "b+c"},
      {":LAMP:Crypt", true, "LAMP", "Crypt"},
      {":LAMP", false, "", ""},
      {"+no second marker", false, "", ""},
      {"+", false, "", ""},
  };
  for (const auto& c : cases) {
    const auto split = adv::splitMarkedLine(c.line);
    ASSERT_EQ(split.has_value(), c.found) << c.line;
    if (!split) continue;
    EXPECT_EQ(split->text, c.text) << c.line;
    EXPECT_EQ(split->rest, c.rest) << c.line;
  }
}

TEST(StoryLines, TargetAndConditionsSplitAtEveryTilde) {
  auto plain = adv::splitTarget("Cellar");
  EXPECT_EQ(plain.target, "Cellar");
  EXPECT_FALSE(plain.hasConditions);
  EXPECT_TRUE(plain.conditions.empty());

  auto two = adv::splitTarget("Hall~LAMP~@key");
  EXPECT_EQ(two.target, "Hall");
  EXPECT_TRUE(two.hasConditions);
  EXPECT_EQ(two.conditions, (std::vector<std::string>{"LAMP", "@key"}));

  auto empty = adv::splitTarget("Hall~");
  EXPECT_TRUE(empty.hasConditions);
  EXPECT_EQ(empty.conditions, (std::vector<std::string>{""}));
}

}  // namespace
