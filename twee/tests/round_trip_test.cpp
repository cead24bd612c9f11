// The real scrivano exports a story to Twee and imports it again: the story file comes
// back byte for byte, and the real pagelot plays both the same for the same typing. The
// sample story needs no kit metadata at all: its records come back from Harlowe alone.
#include <gtest/gtest.h>

#include "programs.h"
#include "random_story.h"

namespace twee::test {
namespace {

constexpr int kStories = 100;
constexpr int kTypedLines = 80;

struct Trip {
  std::string twee;
  std::string back;  // the imported story file
  Ran exported, imported;
};

Trip roundTrip(const std::string& folder, const std::string& storyFile) {
  Trip trip;
  trip.exported = run({SCRIVANO, "--export-twee", storyFile, "--output", "story.twee"}, folder);
  trip.imported = run({SCRIVANO, "--import-twee", "story.twee", "--output", "back.adv"}, folder);
  trip.twee = readBytes(folder + "/story.twee");
  trip.back = readBytes(folder + "/back.adv");
  return trip;
}

std::string play(const std::string& folder, const std::string& story, const std::string& typing) {
  writeBytes(folder + "/typing.txt", typing);
  return run({PAGELOT, story}, folder, folder + "/typing.txt").out;
}

TEST(RoundTrip, TheSampleStoryComesBackFromHarloweAlone) {
  const std::string folder = freshFolder("sample");
  writeBytes(folder + "/lighthouse.adv", readBytes(EXAMPLES_DIR "/lighthouse.adv"));
  const Trip trip = roundTrip(folder, "lighthouse.adv");
  ASSERT_EQ(trip.exported.status, 0) << trip.exported.err;
  ASSERT_EQ(trip.imported.status, 0) << trip.imported.err;
  EXPECT_EQ(trip.back, readBytes(folder + "/lighthouse.adv"));
  EXPECT_EQ(trip.twee.find("\"kit"), std::string::npos) << "the sample needs no kit metadata";
  EXPECT_NE(trip.exported.out.find("0 warnings"), std::string::npos) << trip.exported.out;
  EXPECT_NE(trip.imported.out.find("35 paragraphs written to back.adv; 0 warnings"), std::string::npos) << trip.imported.out;
  const std::string walkthrough = readBytes(EXAMPLES_DIR "/lighthouse.walkthrough");
  const std::string original = play(folder, "lighthouse.adv", walkthrough);
  EXPECT_NE(original.find("Press any key to exit."), std::string::npos);
  EXPECT_EQ(play(folder, "back.adv", walkthrough), original);
}

// A use link speaks the story's language, and comes back as the use of its object.
TEST(RoundTrip, AUseLinkSpeaksTheStorysLanguageAndComesBack) {
  const std::string folder = freshFolder("german");
  const std::string story = "#startTor\r\n* Tor\r\n   Das Tor ist zu.\r\n:SCHL\xdcSSEL:Hof\r\n+Warten+Tor\r\n"
                            "* Hof\r\n   Du bist drin.\r\n#win\r\n#end\r\n";
  writeBytes(folder + "/tor.adv", story);
  writeBytes(folder + "/tor.settings", "[story]\nlanguage = de\n");
  const Trip trip = roundTrip(folder, "tor.adv");
  ASSERT_EQ(trip.exported.status, 0) << trip.exported.err;
  ASSERT_EQ(trip.imported.status, 0) << trip.imported.err;
  EXPECT_NE(trip.twee.find("[[SCHL\u00dcSSEL benutzen->Hof]]"), std::string::npos) << trip.twee;
  EXPECT_EQ(trip.back, story);
}

TEST(RoundTrip, RandomStoriesComeBackRecordForRecordAndPlayTheSame) {
  int withMetadata = 0;
  for (int seed = 1; seed <= kStories; ++seed) {
    SCOPED_TRACE("random story " + std::to_string(seed));
    const std::string folder = freshFolder("random");
    const storygen::RandomStory story = storygen::randomStory(static_cast<std::uint64_t>(seed));
    writeBytes(folder + "/story.adv", crlf(story.lines));
    const Trip trip = roundTrip(folder, "story.adv");
    ASSERT_EQ(trip.exported.status, 0) << trip.exported.err;
    ASSERT_EQ(trip.imported.status, 0) << trip.imported.err << trip.imported.out;
    ASSERT_EQ(trip.back, readBytes(folder + "/story.adv")) << trip.twee;
    withMetadata += trip.twee.find("\"kit") != std::string::npos;
    const std::string typing = storygen::randomTyping(story, static_cast<std::uint64_t>(seed), kTypedLines);
    EXPECT_EQ(play(folder, "back.adv", typing), play(folder, "story.adv", typing));
  }
  // The generator writes text lines and conditions the editor would write otherwise, so
  // that the metadata is exercised too.
  EXPECT_GT(withMetadata, 0);
}

}  // namespace
}  // namespace twee::test
