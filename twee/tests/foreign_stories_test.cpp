// Twine stories written elsewhere, imported by the real scrivano: the same small story as
// Twee 3 and as a Twine 2 archive (Harlowe macros, HTML, UTF-8 punctuation, names that
// need Twee's escapes, a link to a passage that does not exist) gives one story file,
// with what was left out reported by line; pagelot plays it to its win and the checker
// finds only the missing passage. Bad input gets a message and exit status 1, or, where
// Twee 3 readers are to warn and go on, a warning by line and a story.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs.h"

namespace twee::test {
namespace {

const std::string kFixtures = FIXTURES_DIR "/foreign";

// The story both fixtures make: the title and prose in Windows-1252, Harlowe's bold
// markup, the HTML and (print:) gone, the (set:) a pick-up of a flag and the (if:) and
// (unless:) hooks its conditions, the missing passage an unwritten paragraph.
const std::string kCave = crlf({
    "#startMouth [of] the cave",
    "* Mouth [of] the cave",
    "   The wind says hush at the mouth of the cave\x85 It\x92s dark.",
    ">-TORCH",
    "+Go in+Deep {inner} hall",
    "+Back to the road+Road",
    "+Walk away+Nowhere yet",
    "* Deep {inner} hall",
    "   Water drips.",
    "+Climb the ledge+Ledge~-TORCH",
    "+Feel your way+Mouth [of] the cave~@-TORCH",
    "* Ledge",
    "   You see daylight \x97 you are out!",
    "#win",
    "* Road",
    "   The road home. Return",
    "+Return+Mouth [of] the cave",
    "#endThe Cave \x97 a \x93small\x94 test",
});

TEST(ForeignStories, TweeAndTwineHtmlGiveTheSameStoryThatPlaysAndChecks) {
  struct Case {
    const char* file;
    std::string out;
  };
  const Case cases[] = {
      {"cave.twee",
       "cave.twee:13: warning: a passage tagged stylesheet, \"StoryStylesheet\", is left out\n"
       "cave.twee:20: warning: HTML markup (<b>) is left out\n"
       "cave.twee:27: warning: (print:) is left out\n"
       "cave.twee: 4 paragraphs written to cave.adv; 3 warnings\n"
       "cave.twee: 3 warnings: 2 styles, scripts and HTML, 1 macro the kit has no form for\n"},
      {"cave.html",
       "cave.html:5: warning: the story's style sheet is left out\n"
       "cave.html:5: warning: HTML markup (<b>) is left out\n"
       "cave.html:9: warning: (print:) is left out\n"
       "cave.html: 4 paragraphs written to cave.adv; 3 warnings\n"
       "cave.html: 3 warnings: 2 styles, scripts and HTML, 1 macro the kit has no form for\n"},
  };
  for (const Case& c : cases) {
    const std::string folder = freshFolder(std::string("foreign-") + c.file);
    writeBytes(folder + "/" + c.file, readBytes(kFixtures + "/" + c.file));
    const Ran imported = run({SCRIVANO, "--import-twee", c.file}, folder);
    EXPECT_EQ(imported.status, 0) << c.file << imported.err;
    EXPECT_EQ(imported.out, c.out) << c.file;
    EXPECT_EQ(readBytes(folder + "/cave.adv"), kCave) << c.file;

    writeBytes(folder + "/typing.txt", "A\nA\n");
    const Ran played = run({PAGELOT, "cave.adv"}, folder, folder + "/typing.txt");
    EXPECT_NE(played.out.find("You see daylight \xE2\x80\x94 you are out!"), std::string::npos) << played.out;
    EXPECT_NE(played.out.find("Press any key to exit."), std::string::npos) << played.out;

    const Ran checked = run({SCRIVANO, "--check", "cave.adv"}, folder);
    EXPECT_NE(checked.out.find("cave.adv:7: error: option \"Walk away\" leads to \"Nowhere yet\", which has no record "
                               "[missing]"),
              std::string::npos)
        << checked.out;
    EXPECT_NE(checked.out.find("1 error, 1 warning, 0 notes; 4 of 4 records reachable"), std::string::npos)
        << checked.out;
  }
}

TEST(ForeignStories, BadInputIsToldByLineAndNeverCrashes) {
  struct Case {
    const char* what;
    std::string input;
    int status;
    std::string out;  // standard output, then standard error
  };
  const Case cases[] = {
      {"empty", "", 1, "in.twee: error: an empty file, not a Twee file or a Twine story\n"},
      {"binary", std::string("ab\0cd", 5), 1, "in.twee: error: a binary file, not a Twee file or a Twine story\n"},
      {"no header", "no header here\n", 1,
       "in.twee:1: warning: text before the first passage header is left out\n"
       "in.twee: error: not a Twee file: no line is a passage header (\"::\" and a name)\n"},
      {"warn and go on",
       ":: Start\n[[Go->Next\n\n:: Next [unclosed\nText\n\n:: Start\nAgain\n\n:: StoryData\n{bad\n\n"
       ":: Meta {\"position\": }\nT\n",
       0,
       "in.twee:1: warning: the passage has no way on: it wins the game (no tag says it is lost)\n"
       "in.twee:2: warning: \"[[\" is not closed by \"]]\" on its line: it is kept as text\n"
       "in.twee:4: warning: the tag block of passage \"Next\" is not closed: its tags are left out\n"
       "in.twee:4: warning: the passage has no way on: it wins the game (no tag says it is lost)\n"
       "in.twee:7: warning: a second passage named \"Start\" is left out\n"
       "in.twee:11: warning: StoryData is not JSON (a member name in double quotes is expected): it is left out\n"
       "in.twee:13: warning: the metadata of passage \"Meta\" is not JSON (a value is expected): it is left out\n"
       "in.twee:13: warning: the passage has no way on: it wins the game (no tag says it is lost)\n"
       "in.twee: 3 paragraphs written to in.adv; 8 warnings\n"
       "in.twee: 8 warnings: 4 passages and story data, 3 endings chosen, 1 link\n"},
  };
  for (const Case& c : cases) {
    const std::string folder = freshFolder(std::string("bad-") + c.what);
    writeBytes(folder + "/in.twee", c.input);
    const Ran imported = run({SCRIVANO, "--import-twee", "in.twee"}, folder);
    EXPECT_EQ(imported.status, c.status) << c.what;
    EXPECT_EQ(imported.out + imported.err, c.out) << c.what;
    EXPECT_EQ(readBytes(folder + "/in.adv").empty(), c.status != 0) << c.what;
  }
}

}  // namespace
}  // namespace twee::test
