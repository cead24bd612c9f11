// A story's records as the sections of the book: each kind of line as its sentence, in
// the order play applies them, and what print leaves out or words differently, noted.
#include <gtest/gtest.h>

#include <algorithm>

#include "edition_builder.h"
#include "story_records.h"
#include "program_run.h"
#include "wording.h"

namespace print {
namespace {

std::vector<std::string> sentences(const Section& s) {
  std::vector<std::string> out;
  for (const Instruction& i : s.instructions) out.push_back(plainText(i));
  return out;
}

bool noted(const EditionNotes& notes, const std::string& words) {
  return std::any_of(notes.lines.begin(), notes.lines.end(),
                     [&](const std::string& l) { return l.find(words) != std::string::npos; });
}

TEST(Edition, EveryLineOfARecordBecomesItsSentence) {
  ScratchDir dir;
  const auto path = dir.write("story.adv", {
      "#startStart",
      "* Start",
      "   The hall.",
      "continued here.",
      "   ",
      "   Second \x93paragraph\x94.",
      ">LAMP",
      ">-seen",
      "+Go north+North",
      "+Take the key+Key Room~@key",
      "+Use the secret way+North~-SEEN~@LAMP",
      "+Misspelt+North~LAMPP",
      "+Passed over+North~LAMPP~LAMP",
      "+Nowhere+Unwritten",
      "+Hidden way+Lost",
      ":KEY:North",
      ":xyzzy:Magic",
      "* North",
      "   Cold.",
      "<LAMP",
      "+Back+Start",
      "#ret",
      "+After the flag+Start",
      "   Never shown.",
      "* Key Room",
      ">KEY",
      "#divNowhere",
      "* Magic",
      "#win",
      "* Lost",
      "#die",
      "#endtest",
  });
  StoryRecords story;
  ASSERT_EQ(readStoryRecords(path, story), "");
  EXPECT_EQ(story.title, "test");
  EditionNotes notes;
  const Edition e = buildEdition(story, {{"Start", 1}, {"North", 2}, {"Key Room", 3}, {"Magic", 4}}, notes);
  ASSERT_EQ(e.sections.size(), 4u);
  const Section& start = e.sections[0];
  EXPECT_EQ(start.paragraphs, (std::vector<std::string>{"The hall. continued here.", "Second \u201Cparagraph\u201D."}));
  EXPECT_EQ(sentences(start), (std::vector<std::string>{
                                  "Note the LAMP on your Adventure Sheet.",
                                  "Note the codeword SEEN.",
                                  "If you wish to go north, turn to 2.",
                                  "If you do not have the KEY and wish to take the key, turn to 3.",
                                  "If you have the codeword SEEN, do not have the LAMP and wish to use the secret way, turn to 2.",
                                  "If you have the LAMP and wish to passed over, turn to 2.",
                                  "If you have the KEY and wish to use it, turn to 2.",
                                  "If you wish to use the XYZZY, turn to 4.",
                              }));
  EXPECT_EQ(sentences(e.sections[1]),
            (std::vector<std::string>{"Cross the LAMP off your Adventure Sheet.", "Turn to 1."}));  // only 1 leads here
  EXPECT_EQ(e.sections[1].paragraphs, std::vector<std::string>{"Cold."});
  EXPECT_EQ(sentences(e.sections[2]),
            (std::vector<std::string>{"Note the KEY on your Adventure Sheet.", "Turn back to the section you came from."}));
  EXPECT_EQ(sentences(e.sections[3]), std::vector<std::string>{"THE END"});
  EXPECT_EQ(e.codewords, std::vector<std::string>{"SEEN"});
  EXPECT_TRUE(e.hasItems);
  EXPECT_TRUE(e.hasReturns);
  EXPECT_EQ(e.highest, 4);

  for (const char* words : {
           "paragraph \"Start\": option \"Misspelt\" is never offered in play: its last condition names \"LAMPP\"",
           "option \"Passed over\": the condition on \"LAMPP\", which no paragraph picks up or drops, is passed over",
           "option \"Nowhere\" leads to \"Unwritten\", which has no record: left out",
           "option \"Hidden way\" leads to \"Lost\", which no player can reach: left out",
           "the use of \"KEY\", typed by name in play, is printed as a choice",
           "the use of \"XYZZY\", typed by name in play, is printed as a choice open to every reader",
           "paragraph \"North\": option \"Back\" is shown just before the paragraph moves on",
           "paragraph \"Key Room\": the divert leads to \"Nowhere\", which has no record: printed as a return",
       })
    EXPECT_TRUE(noted(notes, words)) << words;
}

TEST(Edition, AStoryIsReadAsPagelotReadsIt) {
  ScratchDir dir;
  // Lines after the first end line are never read; a repeated name keeps its first
  // record; a "*" line that is no header ends the record before it.
  const auto path = dir.write("story.adv", {
      "#startA",
      ">ROPE",
      "* A",
      "   First.",
      "*not a header",
      "   Lost text.",
      "* B",
      "   Second.",
      "* A",
      "   Again.",
      "#endfirst",
      "* C",
      ">LAMP",
      "#endsecond",
  });
  StoryRecords story;
  ASSERT_EQ(readStoryRecords(path, story), "");
  ASSERT_EQ(story.records.size(), 2u);
  EXPECT_EQ(story.records[0].lines, std::vector<std::string>{"   First."});
  EXPECT_EQ(story.duplicates, std::vector<std::string>{"A"});
  EXPECT_EQ(story.title, "first");
  EXPECT_EQ(story.objtable, std::vector<std::string>{"@ROPE"});
}

}  // namespace
}  // namespace print
