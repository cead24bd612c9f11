// "scrivano --spell": the real program on real stories.
#include <gtest/gtest.h>

#include "program_run.h"

namespace {

// Runs the program with "--spell" put ahead of the test's own arguments, in the scratch folder
// where the test has just written its story, so relative names such as "hall.adv" are found there.
// The tests below then read three things off the finished run: the exit status, the report and the
// error text. Status 0 stands for no unknown words, 1 for some, and 2 for a run that could not
// check at all, which leaves the report empty.
ProgramRun spell(const ScratchDir& dir, std::vector<std::string> args) {
  args.insert(args.begin(), "--spell");
  return runProgram(SCRIVANO_PATH, args, dir.path());
}

// The counts expected below come from these lines: "recieve" stands twice in Hall (once with a
// capital), once in Garden and once in Tower, so 4 times in 3 paragraphs; "keepr" twice in 2;
// "gardn" once, in an option's text. That makes 7 places.
const std::vector<std::string> kHall = {
    "#startHall",
    "* Hall",
    "   You cannot recieve visitors here. Recieve them in the garden, the keepr says.",
    "+Go to the gardn+Garden",
    "* Garden",
    "   The keepr waits. You recieve a letter.",
    "+Back to the hall+Hall",
    "* Tower",
    "   Nothing to recieve.",
    "#endhall",
};

TEST(SpellCommand, ReportsEachUnknownWordOnceWithItsPlacesAndCount) {
  ScratchDir dir;
  dir.write("hall.adv", kHall);
  const ProgramRun run = spell(dir, {"hall.adv", "--language", "en_US"});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.out,
            "hall.adv, paragraph \"Hall\" and 2 others: unknown word \"recieve\" (receive?), 4 times\n"
            "hall.adv, paragraph \"Hall\" and 1 other: unknown word \"keepr\" (keep?), 2 times\n"
            "hall.adv, paragraph \"Hall\": unknown word \"gardn\" (grand?)\n"
            "hall.adv: 3 unknown words in 7 places (en_US)\n");
  // With --list the output is the bare words, one to a line, but the exit status still says that
  // some were found.
  const ProgramRun list = spell(dir, {"--list", "hall.adv"});
  EXPECT_EQ(list.status, 1);
  EXPECT_EQ(list.out, "recieve\nkeepr\ngardn\n");
}

TEST(SpellCommand, TheStorysWordListAndSettingsAreItsOwn) {
  ScratchDir dir;
  dir.write("hall.adv", kHall);
  // The list is found by the story's name with the ending changed. Its lowercase "recieve" also
  // covers the capitalised "Recieve" of Hall.
  dir.writeBytes("hall.words", "keepr\ngardn\nrecieve\n");
  const ProgramRun run = spell(dir, {"hall.adv"});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(run.out, "hall.adv: no unknown words (en_US)\n");

  // A German story, told so by its settings; curly apostrophes from Windows-1252.
  dir.write("turm.adv", {"#startTurm", "* Turm", "   Die T\xFCr ist offen, sagt Mira. \x84Gut\x93, sagt sie am Fenstr.",
                         "* Keller", "   Hier ist es d\xFCster.", "#endturm"});
  dir.writeBytes("turm.settings", "[story]\nlanguage = de\n");
  EXPECT_EQ(spell(dir, {"turm.adv"}).out, "turm.adv, paragraph \"Turm\": unknown word \"Fenstr\" (Fenster?)\nturm.adv: 1 unknown word in 1 place (de_DE)\n");
  // The command line wins over the settings' "de", so "Tür" becomes the first unknown word. "Die"
  // before it is an English word too. The story's single byte FC comes out as the two UTF-8 bytes
  // C3 BC, hence 5 bytes with the line end.
  EXPECT_EQ(spell(dir, {"turm.adv", "--language", "en_US", "--list"}).out.substr(0, 5), "T\xC3\xBCr\n");
}

TEST(SpellCommand, AMissingDictionaryNamesItsPackage) {
  ScratchDir dir;
  dir.write("hall.adv", kHall);
  // Holds only on a machine without a Dutch dictionary.
  const ProgramRun run = spell(dir, {"hall.adv", "--language", "nl_NL"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "hall.adv: no Hunspell dictionary for \"nl_NL\" is installed: install the Debian package hunspell-nl "
            "(spelling is off until then)\n");
}

TEST(SpellCommand, RefusesWhatItCannotUse) {
  ScratchDir dir;
  dir.write("hall.adv", kHall);
  dir.writeBytes("notes.txt", "just some notes\n");
  struct Refusal {
    std::vector<std::string> args;
    const char* says;
  };
  const Refusal refusals[] = {
      {{}, "STORY is missing"},
      {{"hall.adv", "--language"}, "--language needs a value"},
      {{"hall.adv", "--language", "english"}, "\"english\" is not a language such as en_US, de_DE or fr"},
      {{"hall.adv", "--lang", "en"}, "unknown option '--lang'"},
      {{"hall.adv", "other.adv"}, "one argument too many: 'other.adv'"},
      {{"missing.adv"}, "missing.adv: cannot be read (No such file or directory)"},
      {{"notes.txt"}, "notes.txt: not a story file"},
      {{"."}, ".: cannot be read"},
  };
  for (const Refusal& r : refusals) {
    const ProgramRun run = spell(dir, r.args);
    EXPECT_EQ(run.status, 2) << r.says;
    // Only a part of the message is compared, so the text around it may change freely.
    EXPECT_NE(run.err.find(r.says), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

// With its word list, in the English it is written in.
TEST(SpellCommand, TheSampleStoryIsSpelledRight) {
  ScratchDir dir;
  const ProgramRun run = runProgram(SCRIVANO_PATH, {"--spell", EXAMPLES_DIR "/lighthouse.adv", "--language", "en_GB"}, dir.path());
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  const ProgramRun american =
      runProgram(SCRIVANO_PATH, {"--spell", EXAMPLES_DIR "/lighthouse.adv", "--language", "en_US", "--list"}, dir.path());
  // The same story under en_US shows that the language really changes the verdict. A further
  // British-only spelling added to the story has to be added here.
  EXPECT_EQ(american.out, "grey\n");
}

}  // namespace
