// The gamebook's sentences, word for word.
#include <gtest/gtest.h>

#include "wording.h"

namespace print {
namespace {

TEST(Wording, EachKindOfLineHasItsSentence) {
  const std::vector<Condition> none;
  const struct {
    Instruction instruction;
    const char* text;
  } cases[] = {
      {choiceSentence(none, "Cast off", 47), "If you wish to cast off, turn to 47."},
      {choiceSentence({{true, "ROPE"}}, "Cast off.", 47), "If you have the ROPE and wish to cast off, turn to 47."},
      {choiceSentence({{false, "ROPE"}}, "Cast off", 47), "If you do not have the ROPE and wish to cast off, turn to 47."},
      {choiceSentence({{true, "-SEEN"}}, "Go on", 3), "If you have the codeword SEEN and wish to go on, turn to 3."},
      {choiceSentence({{true, "-WARNED"}, {false, "-LIT"}}, "Warn them", 14),
       "If you have the codeword WARNED, do not have the codeword LIT and wish to warn them, turn to 14."},
      {choiceSentence({{true, "A"}, {true, "B"}, {false, "C"}}, "Go", 2),
       "If you have the A, have the B, do not have the C and wish to go, turn to 2."},
      {choiceSentence(none, "  Read the LOG  ", 9), "If you wish to read the LOG, turn to 9."},
      {choiceSentence(none, "NORTH", 9), "NORTH: turn to 9."},
      {choiceSentence(none, "I'll wait", 9), "I'll wait: turn to 9."},
      {choiceSentence(none, "", 5), "Turn to 5."},
      {choiceSentence({{true, "ROPE"}}, "", 5), "If you have the ROPE, turn to 5."},
      {noteSentence("rope"), "Note the ROPE on your Adventure Sheet."},
      {noteSentence("-seen"), "Note the codeword SEEN."},
      {crossOffSentence("ROPE"), "Cross the ROPE off your Adventure Sheet."},
      {crossOffSentence("-SEEN"), "Cross the codeword SEEN off your Adventure Sheet."},
      {useSentence("KEY", true, none, 5), "If you have the KEY and wish to use it, turn to 5."},
      {useSentence("key", true, {{true, "-OPEN"}}, 5),
       "If you have the KEY, have the codeword OPEN and wish to use the KEY, turn to 5."},
      {useSentence("xyzzy", false, none, 5), "If you wish to use the XYZZY, turn to 5."},
      {divertSentence(33), "Turn to 33."},
      {returnSentence(), "Turn back to the section you came from."},
      {loseSentence(), "Your adventure ends here."},
      {winSentence(), "THE END"},
  };
  for (const auto& c : cases) EXPECT_EQ(plainText(c.instruction), c.text);
}

// Real option forms: orders read "If you wish to ..."; answers, questions, speech,
// sentences and fragments are printed as they stand, with the way on after them.
TEST(Wording, OptionsThatAreNotOrdersGetAChoiceLine) {
  const struct {
    const char* option;
    const char* printed;
  } cases[] = {
      // imperatives
      {"Take the storm lantern from its hook", "If you wish to take the storm lantern from its hook, turn to 2."},
      {"Go out into the yard.", "If you wish to go out into the yard, turn to 2."},
      {"Ask the keeper about the ship", "If you wish to ask the keeper about the ship, turn to 2."},
      {"Climb over the rail for a clearer view", "If you wish to climb over the rail for a clearer view, turn to 2."},
      // answers
      {"yes, of course", "Yes, of course: turn to 2."},
      {"No", "No: turn to 2."},
      {"Not now", "Not now: turn to 2."},
      // questions
      {"Who are you?", "Who are you? Turn to 2."},
      {"Why is the light out?", "Why is the light out? Turn to 2."},
      {"Ask him why?", "Ask him why? Turn to 2."},
      // quoted speech
      {"\"Who are you?\"", "\"Who are you?\" Turn to 2."},
      {"\x93I will keep the light.\x94", "\u201CI will keep the light.\u201D Turn to 2."},
      {"Say \"hello\"", "Say \"hello\": turn to 2."},
      // sentences
      {"I draw my sword.", "I draw my sword. Turn to 2."},
      {"The door is open. You go in.", "The door is open. You go in. Turn to 2."},
      {"We wait for the tide", "We wait for the tide: turn to 2."},
      // fragments
      {"The old chair", "The old chair: turn to 2."},
      {"North", "North: turn to 2."},
      {"Running for the stairs", "Running for the stairs: turn to 2."},
      {"Quietly, through the window", "Quietly, through the window: turn to 2."},
      {"42", "42: turn to 2."},
      {"...and then?", "...and then? Turn to 2."},
  };
  for (const auto& c : cases) EXPECT_EQ(plainText(choiceSentence({}, c.option, 2)), c.printed) << c.option;
  EXPECT_EQ(plainText(choiceSentence({{true, "ROPE"}}, "Who are you?", 4)), "If you have the ROPE: Who are you? Turn to 4.");
  const Instruction line = choiceSentence({}, "yes, of course", 7);
  ASSERT_EQ(line.runs.size(), 3u);
  EXPECT_EQ(line.runs[1].text, "turn to 7");
  EXPECT_EQ(line.runs[1].target, 7);
}

TEST(Wording, OnlyTheTurnToIsALink) {
  const Instruction choice = choiceSentence({{true, "ROPE"}}, "Cast off", 47);
  ASSERT_EQ(choice.runs.size(), 3u);
  EXPECT_EQ(choice.runs[1].text, "turn to 47");
  EXPECT_EQ(choice.runs[1].target, 47);
  EXPECT_EQ(choice.runs[0].target + choice.runs[2].target, 0);
  EXPECT_EQ(divertSentence(33).runs[0].text, "Turn to 33");
  EXPECT_EQ(divertSentence(33).runs[0].target, 33);
}

TEST(Wording, StoryTextBecomesUtf8WithoutControlCharacters) {
  EXPECT_EQ(readerText("\x93Quiet\x94 \x96 5\x80"), "\u201CQuiet\u201D \u2013 5\u20AC");
  EXPECT_EQ(readerText("a\x04" "b"), "a\u2666b");       // the kit's diamond
  EXPECT_EQ(readerText("a\tb\x01\x81" "c"), "a bc");  // no control and no undefined byte
  EXPECT_EQ(readerText("caf\xE9"), "caf\u00E9");
}

// In the other languages an option is quoted as it stands, unless it holds quotes of its
// own: then it gets the choice line, in the book's language, behind its conditions.
TEST(Wording, AnOptionWithQuotesOfItsOwnGetsAChoiceLineInTheBooksLanguage) {
  const struct {
    std::vector<Condition> conditions;
    const char* option;
    Language language;
    const char* printed;
  } cases[] = {
      {{}, "Ablegen", Language::De, "Wenn du \u201EAblegen\u201C w\u00E4hlst, lies weiter bei 2."},
      {{{true, "SEIL"}, {false, "-MOND"}}, "\x84Ja\x93, sagst du.", Language::De,
       "Wenn du den Gegenstand SEIL hast und das Kennwort MOND nicht hast: \u201EJa\u201C, sagst du. Lies weiter bei 2."},
      {{}, "\x84Wer da?\x93", Language::De, "\u201EWer da?\u201C Lies weiter bei 2."},
      {{}, "\xAB\xA0" "Bonjour\xA0\xBB", Language::Fr, "\u00AB\u00A0Bonjour\u00A0\u00BB\u00A0: rendez-vous au 2."},
      {{{true, "PAIN"}}, "\xAB\xA0" "Assis\xA0!\xA0\xBB", Language::Fr,
       "Si vous avez l\u2019objet PAIN\u00A0: \u00AB\u00A0Assis\u00A0!\u00A0\u00BB Rendez-vous au 2."},
      {{}, "\xAB" "Chi va l\xE0?\xBB", Language::It, "\u00ABChi va l\u00E0?\u00BB Vai al paragrafo 2."},
      {{}, "\xAB" "Hola\xBB, dices", Language::Es, "\u00ABHola\u00BB, dices: ve a la secci\u00F3n 2."},
  };
  for (const auto& c : cases) {
    const Instruction line = choiceSentence(c.conditions, c.option, 2, c.language);
    EXPECT_EQ(plainText(line), c.printed) << c.option;
    ASSERT_EQ(line.runs.size(), 3u) << c.option;
    EXPECT_EQ(line.runs[1].target, 2) << c.option << ": the way on is the link";
  }
}

// The return's sentence in the book's language, where a return cannot be told as "Turn to
// N." (more than one section leads to it).
TEST(Wording, TheReturnInFrench) {
  EXPECT_EQ(plainText(returnSentence(Language::Fr)), "Retournez au paragraphe d\u2019o\u00f9 vous venez.");
}

}  // namespace
}  // namespace print
