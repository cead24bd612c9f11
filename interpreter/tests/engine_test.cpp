// The paragraph engine, played through the real pagelot in plain mode: finding records,
// options and their letters, conditions, object use, diverts and returns, missing
// paragraphs, and the limits and odd lines no story may use to make pagelot loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "pagelot_run.h"

namespace {

using Lines = std::vector<std::string>;

// One game to play: the story lines become s.adv, the input lines are typed in order, and the run
// ends at a win, a death, an error or when the input is used up.
struct PlayCase {
  const char* name;
  Lines story;
  Lines input;
  std::string out;  // everything after the title screen
  // The cases below leave this at 0, so running out of input, a missing starting paragraph and a
  // return with nowhere to go count as normal exits too.
  int status = 0;
};

class EnginePlays : public ::testing::TestWithParam<PlayCase> {};

// Plays the story in a fresh directory, so nothing passes from one case to the next. The
// transcript is compared whole, which makes an extra blank line or a repeated prompt a failure as
// much as a missing line.
TEST_P(EnginePlays, Transcript) {
  const PlayCase& c = GetParam();
  TempDir dir;
  dir.writeStory("s.adv", c.story);
  const PagelotRun run = runPagelot(dir.path(), {"s.adv"}, typed(c.input));
  EXPECT_EQ(afterTitleScreen(run.out), c.out);
  EXPECT_EQ(run.status, c.status);
}

// Builds a story whose first paragraph offers the given number of ways, each to a paragraph of its
// own that wins. The number in the winning text tells which option a letter really chose: "At
// P11." means the eleventh.
Lines hub(int options) {
  Lines s{"#startHub", "* Hub", "   The hub."};
  for (int i = 1; i <= options; ++i) s.push_back("+Way " + std::to_string(i) + "+P" + std::to_string(i));
  for (int i = 1; i <= options; ++i) {
    s.push_back("* P" + std::to_string(i));
    s.push_back("   At P" + std::to_string(i) + ".");
    // Winning right after the text ends the run there, so the expected output is hubShown, the
    // echoed letter and won().
    s.push_back("#win");
  }
  s.push_back("#end");
  return s;
}

// The screen that hub(options) gives up to its first prompt, to which a case adds the echo of what
// is typed.
std::string hubShown(int options) {
  // L stands before K here: index 10, the eleventh option, is L, and index 11, the twelfth, is K.
  // Putting the string in alphabetical order would break the cases that pin this down.
  static const std::string kLetters = "ABCDEFGHIJLKMNOPQRSTUVWXYZ";
  std::string s = "   The hub.\n\n";
  for (int i = 1; i <= options; ++i) s += std::string(1, kLetters[static_cast<std::size_t>(i - 1)]) + ") Way " + std::to_string(i) + "\n";
  // No line end follows the prompt, because the typed line is echoed on the same row.
  return s + "\n>";
}

// Takes the text without its last line end: the first of the two line ends closes the text and the
// second makes the blank row before the message.
std::string won(const std::string& text) { return text + "\n\nPress any key to exit.\n"; }

// Conditions: LAMP is picked up in the Shed; GHOST is named by no pick-up or drop.
const Lines kConditions = {
    "#startHall",
    "* Hall",
    "   Hall.",
    "+To the shed+Shed",
    "+Lit path+Path~LAMP",
    "+Dark path+Path~@LAMP",
    "+Ghost+Path~GHOST",
    "+Ghost or lamp+Path~ghost~lamp",
    "+Lamp then ghost+Path~LAMP~GHOST",
    "* Shed",
    "   Shed.",
    "+Back+Hall",
    ">lamp",
    "+Lamp in hand+Hall~LAMP",
    "* Path",
    "   Path.",
    "#win",
    "#end",
};

// Object use: KEY, LAMP and the flag -WARNED are carried; SWORD is known but never
// picked up; ROPE is named by no pick-up or drop line; the LAMP link's condition fails.
const Lines kUses = {
    "#startHall", "* Hall", "   Hall.", ">KEY", ">lamp", ">-warned", "+Wait+Hall",
    ":key:Door", ":Rope:Cliff", ":SWORD:Armoury", ":lamp:Cliff~@-WARNED",
    "* Door", "   The door opens.", "#win",
    "* Cliff", "   You climb.", "#win",
    "* Armoury", "   Swords.", "#win",
    "* Attic", "<SWORD",
    "#end",
};

// The bridge has text but no options of its own. Its divert must show the far side at once, with a
// blank row between the two texts and no prompt, and the option offered is then the far side's.
const Lines kDivert = {
    "#startHall", "* Hall", "   Hall.", "+Cross+Bridge",
    "* Bridge", "   The bridge sways.", "#divFar",
    "* Far", "   Far side.", "+Back+Hall",
    "#end",
};

// Spending the coin drops it and returns; the hall picks it up again.
const Lines kReturn = {
    "#startHall", "* Hall", "   Hall.", ">COIN", "+Spend+Shop", "+Rich+Hall~COIN",
    "* Shop", "   You spend it.", "<COIN", "#ret",
    "#end",
};

// The option points to a record that is not in the story, so choosing it must print the message
// and show the Hall again instead of ending the game.
const Lines kMissing = {"#startHall", "* Hall", "   Hall.", "+Go+Nowhere", "#end"};

// The first record sends the player to the last one, whose reading ends at the end line;
// the search for the first record then starts over from the top.
const Lines kLastRecord = {
    "#startFirst", "* First", "   First.", "+Down+Last",
    "* Middle", "   Middle.",
    "* Last", "   Last.", "+Up+First", "+Middle+Middle",
    "#end",
};

// Text lines without options. Their numbers show where the output was cut: 70 lines written must
// come out as L1 to L66.
Lines manyTextLines(int n) {
  Lines s{"#startHall", "* Hall"};
  for (int i = 1; i <= n; ++i) s.push_back("L" + std::to_string(i));
  s.push_back("#end");
  return s;
}

// The same layout as hubShown with an empty option list: a blank row after the text, no options,
// then a blank row before the prompt. Here n is the number of lines shown, which may be fewer than
// the story holds.
std::string numberedShown(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += "L" + std::to_string(i) + "\n";
  return s + "\n\n>";
}

// Options that lead back to the Hall, so choosing one shows the list a second time and proves that
// its letter was accepted. There is no text line, so the screen starts with the blank row before
// the options.
Lines manyOptions(int n) {
  Lines s{"#startHall", "* Hall"};
  for (int i = 1; i <= n; ++i) s.push_back("+O" + std::to_string(i) + "+Hall");
  s.push_back("#end");
  return s;
}

// A typed line is echoed after its prompt, and an expected text ending in > means that the input
// ran out there. In the conditions case nothing is carried at first, so the Hall offers two ways.
// The Shed's >lamp counts at once, so Lamp in hand is offered there already, and back in the Hall
// B has changed from Dark path to Lit path. With the lamp carried, ~ghost~lamp is offered but
// ~LAMP~GHOST is not: the order of conditions matters, while upper and lower case do not.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnginePlays,
    ::testing::Values(
        PlayCase{"EleventhOptionIsL", hub(12), {"L"}, hubShown(12) + "L\n" + won("   At P11.")},
        PlayCase{"TwelfthOptionIsK", hub(12), {"K"}, hubShown(12) + "K\n" + won("   At P12.")},
        PlayCase{"LWithElevenOptionsChoosesTheOption", hub(11), {"l"}, hubShown(11) + "l\n" + won("   At P11.")},
        PlayCase{"UnavailableLetterUnknownWordEmptyLine", hub(3), {"Z", "xyzzy", "", "c"},
                 hubShown(3) + "Z\nThat's not an available option.\n\n>xyzzy\nThat's not a command you can use.\n\n>\n\n>c\n" +
                     won("   At P3.")},
        PlayCase{"TypedLineCutAtComma", hub(3), {"  b, and more"}, hubShown(3) + "  b, and more\n" + won("   At P2.")},
        PlayCase{"ConditionsAndPickUpBeforeThem", kConditions, {"A", "B", "B"},
                 "   Hall.\n\nA) To the shed\nB) Dark path\n\n>A\n"
                 "   Shed.\n\nA) Back\nB) Lamp in hand\n\n>B\n"
                 "   Hall.\n\nA) To the shed\nB) Lit path\nC) Ghost or lamp\n\n>B\n" +
                     won("   Path.")},
        PlayCase{"UseOfACarriedObject", kUses, {"key"}, "   Hall.\n\nA) Wait\n\n>key\n" + won("   The door opens.")},
        PlayCase{"UseOfAnObjectNoLineNames", kUses, {"ROPE"}, "   Hall.\n\nA) Wait\n\n>ROPE\n" + won("   You climb.")},
        PlayCase{"ObjectNotCarriedCarriedWithoutUseAndFlag", kUses, {"sword", "lamp", "-warned"},
                 "   Hall.\n\nA) Wait\n\n>sword\nThat's not a command you can use.\n"
                 "\n>lamp\nThat wouldn't be much use here.\n"
                 "\n>-warned\nThat's not a command you can use.\n\n>"},
        PlayCase{"ObjectUseBeforeOptionLetter", {"#startHall", "* Hall", "   Hall.", "+Wait+Hall", ":a:Door", "* Door", "   Door.", "#win", "#end"},
                 {"a"}, "   Hall.\n\nA) Wait\n\n>a\n" + won("   Door.")},
        PlayCase{"DivertShowsBothWithoutPrompt", kDivert, {"A"},
                 "   Hall.\n\nA) Cross\n\n>A\n   The bridge sways.\n\n   Far side.\n\nA) Back\n\n>"},
        PlayCase{"ReturnReappliesPickUps", kReturn, {"A"},
                 "   Hall.\n\nA) Spend\nB) Rich\n\n>A\n   You spend it.\n\n   Hall.\n\nA) Spend\nB) Rich\n\n>"},
        PlayCase{"MissingTargetShowsTheParagraphAgain", kMissing, {"A"},
                 "   Hall.\n\nA) Go\n\n>A\n*** The paragraph Nowhere does not exist! ***\n   Hall.\n\nA) Go\n\n>"},
        PlayCase{"LastRecordThenSearchStartsOver", kLastRecord, {"A", "B", "A"},
                 "   First.\n\nA) Down\n\n>A\n   Last.\n\nA) Up\nB) Middle\n\n>B\n   Middle.\n\n\n>A\n"
                 "That's not an available option.\n\n>"},
        PlayCase{"LastRecordThenFirst", kLastRecord, {"A", "A"},
                 "   First.\n\nA) Down\n\n>A\n   Last.\n\nA) Up\nB) Middle\n\n>A\n   First.\n\nA) Down\n\n>"},
        PlayCase{"DieEndsTheGame", {"#startHall", "* Hall", "   You fall.", "#die", "   Never shown.", "#end"}, {},
                 won("   You fall.")},
        PlayCase{"EmptyLinesAndLoneCrIgnored", {"#startHall", "* Hall", "   One.", "", "\r", "   Two.", "#end"}, {},
                 "   One.\n   Two.\n\n\n>"},
        PlayCase{"TwentyFiveLinesNoPausePromptInPlainMode", manyTextLines(25), {}, numberedShown(25)},
        // Limits and odd lines.
        PlayCase{"TextLinesBeyond66Dropped", manyTextLines(70), {}, numberedShown(66)},
        PlayCase{"OptionsBeyond26Dropped", manyOptions(28), {"Z"},
                 [] {
                   // Options 27 and 28 must leave no trace. Z is the last letter that can be
                   // given, to O26, and it leads back to the Hall, so the same list of 26 is
                   // expected before and after the echoed Z.
                   std::string s = "\n";
                   const std::string letters = "ABCDEFGHIJLKMNOPQRSTUVWXYZ";
                   for (int i = 1; i <= 26; ++i) s += std::string(1, letters[static_cast<std::size_t>(i - 1)]) + ") O" + std::to_string(i) + "\n";
                   s += "\n>Z\n";
                   s += "\n";
                   for (int i = 1; i <= 26; ++i) s += std::string(1, letters[static_cast<std::size_t>(i - 1)]) + ") O" + std::to_string(i) + "\n";
                   return s + "\n>";
                 }()},
        PlayCase{"UnknownFlagLineIgnored", {"#startHall", "* Hall", "   Before.", "#foo", "   After.", "+Go+Hall", "#end"}, {},
                 "   Before.\n   After.\n\nA) Go\n\n>"},
        PlayCase{"OptionWithoutSecondMarkerAddsNothing", {"#startHall", "* Hall", "   Hall.", "+Good+Hall", "+Broken~GHOST", ":lamp~X", "#end"}, {},
                 "   Hall.\n\nA) Good\n\n>"},
        PlayCase{"MissingStartingParagraphEndsTheGame", {"#startNowhere", "* Hall", "   Hall.", "#end"}, {},
                 "*** The paragraph Nowhere does not exist! ***\nPress any key to exit.\n"},
        PlayCase{"ReturnBeforeTheFirstPromptEndsTheGame", {"#startHall", "* Hall", "   Hall.", "#ret", "#end"}, {},
                 "   Hall.\n\n*** The paragraph  does not exist! ***\nPress any key to exit.\n"},
        PlayCase{"DivertsToEachOtherStop", {"#startA", "* A", "   At A.", "#divB", "* B", "   At B.", "#divA", "#end"}, {"z"},
                 "   At A.\n\n   At B.\n\n*** The paragraphs divert to each other without end! ***\n\n>z\n"
                 "That's not an available option.\n\n>"},
        PlayCase{"DivertToItselfStops", {"#startA", "* A", "   At A.", "#divA", "#end"}, {},
                 "   At A.\n\n*** The paragraphs divert to each other without end! ***\n\n>"},
        PlayCase{"DivertToMissingFallsBackWithoutLoop",
                 {"#startHall", "* Hall", "   Hall.", "+Go+Loop", "* Loop", "   Loop.", "#divGone", "#end"}, {"A"},
                 "   Hall.\n\nA) Go\n\n>A\n   Loop.\n\n*** The paragraph Gone does not exist! ***\n   Hall.\n\nA) Go\n\n>"}),
    CaseName());

// The sample story, won by its walkthrough: the last paragraph shown is one that wins.
TEST(SampleStory, WonByItsWalkthrough) {
  namespace fs = std::filesystem;
  const fs::path examples = fs::path(KIT_SOURCE_DIR) / "examples";
  // Without a walkthrough there is nothing to play, so the test is skipped and not failed.
  if (!fs::exists(examples / "lighthouse.walkthrough")) GTEST_SKIP() << "no sample story yet";
  TempDir dir;
  fs::copy_file(examples / "lighthouse.adv", dir / "lighthouse.adv");
  std::ifstream walk(examples / "lighthouse.walkthrough", std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration. The bytes are passed on as they are, without typed().
  const std::string input((std::istreambuf_iterator<char>(walk)), std::istreambuf_iterator<char>());
  const PagelotRun run = runPagelot(dir.path(), {"lighthouse.adv"}, input);
  EXPECT_EQ(run.status, 0);

  // The text lines of every winning record, as pagelot shows them.
  std::ifstream story(examples / "lighthouse.adv", std::ios::binary);
  // Collects the text of the record being read; a line starting with * empties it and #win stores
  // what has been gathered so far.
  std::string line, record;
  std::vector<std::string> winningTexts;
  while (std::getline(story, line)) {
    // The story may have DOS line ends, and with the CR left on, "#win" would not match.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("*")) record.clear();
    else if (line == "#win") winningTexts.push_back(record);
    else if (!line.empty() && std::string("><+:#").find(line[0]) == std::string::npos) record += line + "\n";
  }
  // With no winning text the loop below would compare nothing, so the test stops here with a
  // clearer failure.
  ASSERT_FALSE(winningTexts.empty());
  bool endsWithWin = false;
  // Each stored text already ends in a line end, so the one added here makes the blank row before
  // the exit message, the same form as won() gives.
  for (const std::string& text : winningTexts) endsWithWin |= run.out.ends_with(text + "\nPress any key to exit.\n");
  // A failure prints the last 1500 characters at most. The test on the size keeps the unsigned
  // subtraction from wrapping around when the output is shorter.
  EXPECT_TRUE(endsWithWin) << run.out.substr(run.out.size() > 1500 ? run.out.size() - 1500 : 0);
  // A walkthrough could still reach a win after a wrong turn, so the whole output is also searched
  // for the messages that show a step was refused.
  for (const char* fault : {"does not exist!", "That's not", "wouldn't be much use", " ERROR: "})
    EXPECT_EQ(run.out.find(fault), std::string::npos) << fault;
}

}  // namespace
