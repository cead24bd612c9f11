// What an imported story writes is a story file line for line, whatever the Twine input
// held: a line break in a Twine HTML name or title, a CR alone in a passage, a passage
// name that reads like HTML; and the kit's own export of it imports as the same story.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_story.h"
#include "story_export.h"
#include "story_import.h"

namespace twee {
namespace {

std::vector<std::string> fileOf(const std::string& input) {
  const ImportResult imported = importStory(input);
  EXPECT_TRUE(imported.read.ok) << imported.read.refusal;
  return storyFileLines(imported.story);
}

TEST(StoryFileLines, EveryLineIsOneLineAndTheExportComesBackTheSame) {
  struct Case {
    const char* what;
    std::string input;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"line breaks in a Twine HTML title and name",
       "<tw-storydata name=\"Two&#10;Lines\" startnode=\"1\">"
       "<tw-passagedata pid=\"1\" name=\"Top&#13;&#10;Hall\">In.</tw-passagedata>"
       "</tw-storydata>",
       // A passage with no way on is an ending.
       {"#startTop  Hall", "* Top  Hall", "   In.", "#win", "#endTwo Lines"}},
      {"a CR alone ends a line of a passage",
       ":: StoryTitle\nMac\n\n:: Start\nOne\rTwo\r\r[[Start]]\n",
       {"#startStart", "* Start", "   One", "   Two", "+Start+Start", "#endMac"}},
      {"a passage name that reads like HTML",
       ":: StoryTitle\nT\n\n:: A <tw-storydata b\nText.\n",
       {"#startA <tw-storydata b", "* A <tw-storydata b", "   Text.", "#win", "#endT"}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = fileOf(c.input);
    EXPECT_EQ(lines, c.lines) << c.what;
    const ExportResult exported = exportStory(lines, "story");
    ASSERT_TRUE(exported.ok) << c.what;
    EXPECT_EQ(fileOf(exported.twee), lines) << c.what << "\n" << exported.twee;
  }
}

}  // namespace
}  // namespace twee
