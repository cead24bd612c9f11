// The story's settings file: read, written back with what it does not know, and refused
// when damaged.
#include "story_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class StorySettingsFile : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path path = dir / "lighthouse.settings";
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  void put(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
};

TEST(StorySettingsPath, BesideTheStory) {
  EXPECT_EQ(adv::settingsPathFor("stories/lighthouse.adv"), "stories/lighthouse.settings");
  EXPECT_EQ(adv::settingsPathFor("lighthouse"), "lighthouse.settings");
  EXPECT_EQ(adv::settingsPathFor("my.stories/keeper"), "my.stories/keeper.settings");
}

TEST_F(StorySettingsFile, ReadsKeysAndKeepsWhatItDoesNotKnowWhenWritten) {
  put("# Settings of lighthouse.adv\r\n[story]\r\ntitle = The Keeper of the Light\r\nlanguage=de\r\n"
      "mood = stormy\r\n\r\n[print]\npage = letter\n[other]\n; a note\nanything = goes here\n");
  adv::SettingsRead read = adv::readStorySettings(path.string());
  ASSERT_TRUE(read.problems.empty()) << read.problems.front();
  EXPECT_EQ(read.settings.value(adv::kSettingTitle), "The Keeper of the Light");
  EXPECT_EQ(read.settings.value(adv::kSettingLanguage), "de");
  EXPECT_FALSE(read.settings.value(adv::kSettingAuthor));
  EXPECT_EQ(read.settings.value(adv::kSettingPrintPage), "letter");

  read.settings.set(adv::kSettingLanguage, "fr");
  read.settings.set(adv::kSettingAuthor, "Ada Lovelace");
  read.settings.set(adv::kSettingSpellingLanguage, "fr_FR");
  std::string error;
  ASSERT_TRUE(adv::writeStorySettings(path.string(), read.settings, error)) << error;
  EXPECT_EQ(fileText(path),
            "# Settings of lighthouse.adv\r\n[story]\r\ntitle = The Keeper of the Light\r\nlanguage = fr\r\n"
            "mood = stormy\r\nauthor = Ada Lovelace\r\n\r\n[print]\r\npage = letter\r\n[other]\r\n; a note\r\nanything = goes here\r\n"
            "\r\n[spelling]\r\nlanguage = fr_FR\r\n");
}

TEST_F(StorySettingsFile, AMissingFileIsEveryDefault) {
  const adv::SettingsRead read = adv::readStorySettings(path.string());
  EXPECT_FALSE(read.exists);
  EXPECT_FALSE(read.damaged);
  EXPECT_EQ(read.settings.valueOr(adv::kSettingLanguage, "en"), "en");
}

TEST_F(StorySettingsFile, ADamagedFileIsNamedUsesTheDefaultsAndIsNotReplacedSilently) {
  struct Case {
    const char* text;
    const char* problem;
  };
  const Case cases[] = {
      {"[story]\ntitle = A\njust some words\n", "lighthouse.settings:3: not a setting (name = value)"},
      {"[story\ntitle = A\n", "lighthouse.settings:1: a section is a name in brackets"},
      {"[story]\nlanguage = klingon\n", "lighthouse.settings:2: \"klingon\" is not a story language"},
      {"[spelling]\nlanguage = english\n", "lighthouse.settings:2: \"english\" is not a spelling language"},
      {"[print]\nformat = pdf\npage = a4\n", "lighthouse.settings:3: \"a4\" is not a page size"},
      {"[print]\nformat = mobi\n", "lighthouse.settings:2: \"mobi\" is not a book's form"},
      {"[story]\ntitle = Caf\xe9\n", "lighthouse.settings:2: this line is not UTF-8 text"},
  };
  for (const Case& c : cases) {
    put(c.text);
    const adv::SettingsRead read = adv::readStorySettings(path.string());
    EXPECT_TRUE(read.damaged) << c.text;
    ASSERT_EQ(read.problems.size(), 1u) << c.text;
    EXPECT_NE(read.problems.front().find(c.problem), std::string::npos) << read.problems.front();
    EXPECT_TRUE(read.settings.empty());

    adv::StorySettings fresh;
    fresh.set(adv::kSettingTitle, "New");
    std::string error;
    EXPECT_FALSE(adv::writeStorySettings(path.string(), fresh, error));
    EXPECT_NE(error.find("left as it is"), std::string::npos) << error;
    EXPECT_EQ(fileText(path), c.text);
    EXPECT_TRUE(adv::writeStorySettings(path.string(), fresh, error, /*replaceDamaged=*/true)) << error;
    EXPECT_EQ(fileText(path), "[story]\r\ntitle = New\r\n");
  }
}

TEST(StorySettingsChoice, TheCommandLineWinsOverTheStoryAndTheStoryOverTheDefault) {
  adv::StorySettings settings;
  EXPECT_EQ(adv::chooseSetting(std::nullopt, settings, adv::kSettingLanguage, "en"), "en");
  settings.set(adv::kSettingLanguage, "it");
  EXPECT_EQ(adv::chooseSetting(std::nullopt, settings, adv::kSettingLanguage, "en"), "it");
  EXPECT_EQ(adv::chooseSetting(std::string("es"), settings, adv::kSettingLanguage, "en"), "es");
}

TEST(StorySettingsValues, AValueStaysOneLine) {
  adv::StorySettings settings;
  settings.set(adv::kSettingTitle, "  Two\nlines  ");
  EXPECT_EQ(settings.value(adv::kSettingTitle), "Two lines");
  EXPECT_EQ(adv::parseStorySettings(settings.text(), "x").settings.value(adv::kSettingTitle), "Two lines");
  settings.remove(adv::kSettingTitle);
  EXPECT_TRUE(settings.empty());
}

}  // namespace
