// The play session: playing by pagelot's rules, the replay of its inputs after a change
// of the story, Back and Restart.
#include <gtest/gtest.h>

#include <algorithm>

#include "play_session.h"
#include "story_fixture.h"

namespace {

using playpane::PlaySession;
using playtest::bytesOf;
using playtest::edited;
using playtest::keyStory;
using playtest::without;

bool transcriptHas(const PlaySession& session, const std::string& text) {
  const std::vector<std::string> lines = playpane::plainTranscript(session);
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// Takes the key, opens the door, uses the key: the vault is won.
void playToVault(PlaySession& session) {
  session.start(bytesOf(keyStory()));
  session.answer("B");
  session.answer("b");
  session.answer("key");
}

TEST(PlaySession, PlaysAsPagelotAndTellsWhatIsCarriedAndThePath) {
  PlaySession session;
  session.start(bytesOf(keyStory()));
  EXPECT_EQ(session.shownParagraph(), "Hall");
  EXPECT_EQ(session.options(), (std::vector<std::string>{"Go north", "Take the key"}));
  session.answer("B");
  EXPECT_EQ(session.carried(), std::vector<std::string>{"KEY"});
  EXPECT_EQ(session.options(), (std::vector<std::string>{"Go north", "Open the door"}));
  EXPECT_EQ(session.path(), (std::vector<std::string>{"Hall", "Key Room", "Hall"}));
  session.answer("Z");
  EXPECT_TRUE(transcriptHas(session, "That's not an available option."));
  session.answer("SAVE");
  EXPECT_TRUE(transcriptHas(session, std::string(playpane::kNoSavesHere)));
  session.answer("b");
  session.answer("key");
  EXPECT_EQ(session.waiting(), playpane::Waiting::Nothing);
  EXPECT_EQ(session.gamestate(), 1);
  EXPECT_TRUE(transcriptHas(session, "   The vault is yours."));
  EXPECT_TRUE(transcriptHas(session, "Press any key to exit."));
  EXPECT_EQ(session.path().back(), "Vault");
}

struct ReplayCase {
  const char* what;
  std::vector<std::string> story;
  std::size_t stopStep;  // 0: the whole play replays
  const char* whyHas;    // part of the reason, or the text the replay shows
  std::vector<std::string> inputsAfter;
};

class Replay : public testing::TestWithParam<ReplayCase> {};

TEST_P(Replay, FollowsTheStoryOrSaysWhereItStopped) {
  const ReplayCase& c = GetParam();
  PlaySession session;
  playToVault(session);
  ASSERT_EQ(session.playedCount(), 3u);
  const auto stop = session.replay(bytesOf(c.story));
  if (c.stopStep == 0) {
    EXPECT_FALSE(stop.has_value()) << stop->why;
    EXPECT_TRUE(transcriptHas(session, c.whyHas));
    EXPECT_EQ(session.playedCount(), 3u);
  } else {
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->step, c.stopStep);
    EXPECT_NE(stop->why.find(c.whyHas), std::string::npos) << stop->why;
    EXPECT_EQ(session.playedCount(), c.stopStep - 1);
    EXPECT_EQ(session.keptInputs().size(), 3u);
  }
  EXPECT_EQ(session.inputs(), c.inputsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    AfterAStore, Replay,
    testing::Values(
        ReplayCase{"text of a passed paragraph", edited(keyStory(), "The hall is cold.", "The hall is warm."), 0,
                   "   The hall is warm.", {"B", "b", "key"}},
        ReplayCase{"the option taken removed", without(keyStory(), "+Open the door+Door~KEY"), 2,
                   "option B \"Open the door\" is no longer offered in \"Hall\"", {"B"}},
        ReplayCase{"an option above removed: the letters move up", without(keyStory(), "+Go north+North"), 0,
                   "   The vault is yours.", {"A", "A", "key"}},
        ReplayCase{"the option's target changed", edited(keyStory(), "+Open the door+Door~KEY", "+Open the door+North~KEY"),
                   3, "\"key\" is of no use in \"North\" any more", {"B", "b"}},
        ReplayCase{"the object's use removed", edited(keyStory(), ":KEY:Vault", ":LAMP:Vault"), 3,
                   "\"key\" is of no use in \"Door\" any more", {"B", "b"}},
        ReplayCase{"the game now ends before the last input", edited(keyStory(), "   The door swings open.", "#die"), 3,
                   "the game is over before it", {"B", "b"}}),
    [](const testing::TestParamInfo<ReplayCase>& param) { return "case" + std::to_string(param.index); });

TEST(PlaySession, ARenameIsFollowed) {
  PlaySession session;
  session.start(bytesOf(keyStory()), "");
  session.answer("B");
  session.answer("B");
  session.renamed("Door", "Oak Door");
  const auto stop = session.replay(bytesOf(edited(keyStory(), "Door", "Oak Door")));
  EXPECT_FALSE(stop.has_value());
  EXPECT_EQ(session.shownParagraph(), "Oak Door");

  // A play that starts at a paragraph follows its new name too.
  session.start(bytesOf(keyStory()), "Attic");
  session.renamed("Attic", "Loft");
  session.replay(bytesOf(edited(keyStory(), "Attic", "Loft")));
  EXPECT_EQ(session.shownParagraph(), "Loft");
}

TEST(PlaySession, UndoingTheChangeGivesThePlayBack) {
  PlaySession session;
  playToVault(session);
  ASSERT_TRUE(session.replay(bytesOf(without(keyStory(), "+Open the door+Door~KEY"))).has_value());
  EXPECT_EQ(session.shownParagraph(), "Hall");
  const auto stop = session.replay(bytesOf(keyStory()));
  EXPECT_FALSE(stop.has_value());
  EXPECT_EQ(session.playedCount(), 3u);
  EXPECT_EQ(session.gamestate(), 1);

  // A new input while stopped drops the inputs the stop kept.
  session.replay(bytesOf(without(keyStory(), "+Open the door+Door~KEY")));
  session.answer("A");
  EXPECT_EQ(session.keptInputs().size(), 2u);
  EXPECT_FALSE(session.stopped().has_value());
  EXPECT_FALSE(session.replay(bytesOf(keyStory())).has_value());
  EXPECT_EQ(session.shownParagraph(), "North");
}

TEST(PlaySession, BackAndRestart) {
  PlaySession session;
  playToVault(session);
  session.back();
  EXPECT_EQ(session.shownParagraph(), "Door");
  EXPECT_EQ(session.inputs(), (std::vector<std::string>{"B", "b"}));
  EXPECT_EQ(session.carried(), std::vector<std::string>{"KEY"});
  session.back();
  session.back();
  session.back();  // nothing left to take back
  EXPECT_EQ(session.playedCount(), 0u);
  EXPECT_EQ(session.shownParagraph(), "Hall");
  session.answer("A");
  session.restart();
  EXPECT_EQ(session.playedCount(), 0u);
  EXPECT_EQ(session.shownParagraph(), "Hall");
  EXPECT_EQ(session.path(), std::vector<std::string>{"Hall"});
}

TEST(PlaySession, RestartAndQuitAskFirst) {
  PlaySession session;
  session.start(bytesOf(keyStory()));
  session.answer("B");
  session.answer("RESTART");
  EXPECT_EQ(session.waiting(), playpane::Waiting::Confirmation);
  session.answer("maybe");
  session.answer("y");
  EXPECT_EQ(session.shownParagraph(), "Hall");
  EXPECT_TRUE(session.carried().empty());
  session.answer("Q");
  session.answer("n");
  EXPECT_EQ(session.waiting(), playpane::Waiting::Command);
  session.answer("quit");
  session.answer("yes");
  EXPECT_EQ(session.waiting(), playpane::Waiting::Nothing);
  const std::vector<std::string> lines = playpane::plainTranscript(session);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Are you sure you want to restart? (y/n) >maybe"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Please answer yes or no>y"), lines.end());
}

// A story in German plays in German: its words, its question and its letter for yes.
TEST(PlaySession, SpeaksTheStorysLanguage) {
  PlaySession session;
  session.setLanguage(pagelot::Language::De);
  session.start(bytesOf(keyStory()));
  session.answer("xyz");
  session.answer("neustart");
  session.answer("vielleicht");
  session.answer("j");
  EXPECT_EQ(session.shownParagraph(), "Hall");
  const std::vector<std::string> lines = playpane::plainTranscript(session);
  for (const char* said :
       {"Diesen Befehl gibt es nicht.", "Willst du das Spiel wirklich neu beginnen? (j/n) >vielleicht",
        "Bitte antworte mit ja oder nein>j"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), said), lines.end()) << said;
  }
}

TEST(PlaySession, AStoryThatDoesNotPlaySaysWhy) {
  PlaySession session;
  session.start("not a story\r\n");
  EXPECT_EQ(session.waiting(), playpane::Waiting::Nothing);
  ASSERT_FALSE(session.transcript().empty());
  EXPECT_EQ(session.transcript().back().lines.at(0), "File not in correct format.");
  EXPECT_TRUE(session.answer("A").empty());
  session.start("#startHall\r\n* Hall\r\n");
  EXPECT_EQ(session.transcript().back().lines.at(0), " ERROR:  62 ");
}

}  // namespace
