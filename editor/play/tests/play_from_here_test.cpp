// Play from Here: the ways to a paragraph from the checker's exploration, and a play
// that stands there with what a player really carries.
#include <gtest/gtest.h>

#include "play_from_here.h"
#include "play_session.h"
#include "story_fixture.h"

namespace {

using playpane::WaysHere;
using playtest::bytesOf;
using playtest::keyStory;

// The inputs found are also typed into a fresh session, which shows that the search and the play
// agree: "B", "B" ends at Door with KEY in hand.
TEST(PlayFromHere, AParagraphThatNeedsAnObjectIsReachedCarryingIt) {
  const std::string bytes = bytesOf(keyStory());
  const WaysHere ways = playpane::waysHere(bytes, "Door");
  ASSERT_EQ(ways.verdict, WaysHere::Verdict::Shown);
  EXPECT_TRUE(ways.complete);
  // An ASSERT rather than an EXPECT, since the lines below index the first arrival.
  ASSERT_EQ(ways.arrivals.size(), 1u);
  EXPECT_EQ(ways.arrivals[0].carried, std::vector<std::string>{"KEY"});
  EXPECT_EQ(ways.arrivals[0].inputs, (std::vector<std::string>{"B", "B"}));

  playpane::PlaySession session;
  session.start(bytes);
  for (const std::string& input : ways.arrivals[0].inputs) session.answer(input);
  EXPECT_EQ(session.shownParagraph(), "Door");
  EXPECT_EQ(session.carried(), std::vector<std::string>{"KEY"});
}

// The two ways differ in what is carried, not in where they end: "A" alone arrives with nothing,
// while "B" first picks up KEY.
TEST(PlayFromHere, AParagraphReachedWithTwoSetsOfObjectsOffersBoth) {
  const WaysHere ways = playpane::waysHere(bytesOf(keyStory()), "North");
  ASSERT_EQ(ways.verdict, WaysHere::Verdict::Shown);
  ASSERT_EQ(ways.arrivals.size(), 2u);
  EXPECT_TRUE(ways.arrivals[0].carried.empty());
  EXPECT_EQ(ways.arrivals[0].inputs, std::vector<std::string>{"A"});
  EXPECT_EQ(ways.arrivals[1].carried, std::vector<std::string>{"KEY"});
  EXPECT_EQ(ways.arrivals[1].inputs, (std::vector<std::string>{"B", "A"}));
}

// Vault can be entered but never waits at a prompt, so its inputs come in `passing`, the last
// being the one that enters it. Attic has no way in at all.
TEST(PlayFromHere, VerdictsForParagraphsNoPromptShows) {
  const std::string bytes = bytesOf(keyStory());
  const WaysHere won = playpane::waysHere(bytes, "Vault");
  EXPECT_EQ(won.verdict, WaysHere::Verdict::PassedOnly);
  EXPECT_EQ(won.passing, (std::vector<std::string>{"B", "B", "KEY"}));
  EXPECT_EQ(playpane::waysHere(bytes, "Attic").verdict, WaysHere::Verdict::Unreachable);
  EXPECT_EQ(playpane::waysHere(bytes, "Cellar").verdict, WaysHere::Verdict::NoParagraph);
  EXPECT_EQ(playpane::waysHere("junk\r\n", "Hall").verdict, WaysHere::Verdict::Refused);
  // A budget too small to get there says the search was not complete.
  const WaysHere cut = playpane::waysHere(bytes, "Door", 1);
  // The verdict is the same as Attic's above; only `complete` tells a search cut short from a
  // paragraph that truly has no way in.
  EXPECT_EQ(cut.verdict, WaysHere::Verdict::Unreachable);
  EXPECT_FALSE(cut.complete);
}

TEST(PlayFromHere, AnUnreachableParagraphCanBePlayedWithNothingCarried) {
  playpane::PlaySession session;
  session.start(bytesOf(keyStory()), "Attic");
  EXPECT_EQ(session.shownParagraph(), "Attic");
  EXPECT_TRUE(session.carried().empty());
  session.answer("A");
  EXPECT_EQ(session.shownParagraph(), "Hall");
  // The play has moved on to Hall by now, so this shows that restart() goes back to the chosen
  // paragraph and not to the story's start.
  session.restart();
  EXPECT_EQ(session.shownParagraph(), "Attic");
}

}  // namespace
