// The compiled games' own words: the game source's English are the table's, a story in
// another language gets the same constants in its language, and the real compiler builds
// them for both machines, which then speak that language in dfrotz.
#include <gtest/gtest.h>

#include <unistd.h>

#include <regex>
#include <set>

#include "build_driver.h"
#include "language_block.h"
#include "process_run.h"
#include "test_support.h"
#include "text_codec.h"

namespace compiler {
namespace {

using pagelot::Language;

std::set<std::string> constantsOf(const std::string& block) {
  std::set<std::string> names;
  const std::regex constant("Constant (___M_[A-Za-z0-9]+_[0-9]+) = ");
  for (auto it = std::sregex_iterator(block.begin(), block.end(), constant); it != std::sregex_iterator(); ++it) {
    names.insert((*it)[1]);
  }
  return names;
}

TEST(LanguageBlock, TheGameSourceHoldsTheEnglishOfTheTable) {
  const std::string game = readBytes(std::string(KIT_SOURCE_DIR) + "/compiler/maingame.if");
  EXPECT_NE(game.find("#Ifndef ___LANGUAGE;\n" + englishDefaultsBlock() + "#Endif;\n"), std::string::npos)
      << "maingame.if's English words are not the table's: paste englishDefaultsBlock() there";
}

TEST(LanguageBlock, EveryLanguageGivesEveryConstantAndZ5GetsFormsItShows) {
  const std::set<std::string> english = constantsOf(englishDefaultsBlock());
  for (const Language language : {Language::De, Language::Fr, Language::It, Language::Es}) {
    for (const BuildTarget target : {BuildTarget::Z5, BuildTarget::Glulx}) {
      const std::string block = languageBlock(language, target);
      EXPECT_EQ(constantsOf(block), english) << pagelot::languageCode(language);
      EXPECT_EQ(block.rfind("Constant ___LANGUAGE = \"", 0), 0u);
      // No byte of ISO 8859-1's upper control range, and for Z5 no non-breaking blank,
      // which its table lacks.
      for (const char c : block) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_FALSE(byte >= 0x80 && byte < 0xA0) << pagelot::languageCode(language);
        if (target == BuildTarget::Z5) {
          EXPECT_NE(byte, 0xA0) << pagelot::languageCode(language);
        }
      }
    }
  }
  EXPECT_NE(languageBlock(Language::Fr, BuildTarget::Glulx).find("@{00A0}"), std::string::npos);
}

// An English story's include file is as it always was; one whose settings name Italian
// (or that is built with the language given) ends with the Italian words.
TEST(LanguageBlock, TheStorysLanguageChoosesTheIncludeFilesWords) {
  TempDir work;
  const std::string story = work.write("s.adv", {"#startHall", "* Hall", "   A hall.", "+Out+Hall", "#endquest"});
  const BuildPlan english = prepareBuildQuietly(story, work.path());
  ASSERT_TRUE(english.ready) << english.error;
  EXPECT_EQ(english.include.text.find("___LANGUAGE"), std::string::npos);
  work.writeBytes("s.settings", "[story]\nlanguage = it\n");
  const BuildPlan italian = prepareBuildQuietly(story, work.path());
  EXPECT_NE(italian.include.text.find("Constant ___M_NoUseHere_0 = \"Qui non ti servirebbe a molto.\";"),
            std::string::npos);
  EXPECT_EQ(italian.include.lineParagraph.size(), italian.include.lines().size());
  const BuildPlan spanish = prepareBuild(story, 0, work.path(), std::string(KIT_BINARY_DIR) + "/compiler/maingame.if",
                                         BuildTarget::Z5, Language::Es);
  EXPECT_NE(spanish.include.text.find("Constant ___LANGUAGE = \"es\";"), std::string::npos);
}

// The real compiler builds a story in each language for both machines without a word of
// warning, and the Z5 game answers in the story's language in dfrotz.
TEST(LanguageBlock, InformBuildsEveryLanguageAndTheGameSpeaksIt) {
  if (!programOnPath("inform")) GTEST_SKIP() << "the Inform compiler \"inform\" is not installed";
  const bool dfrotz = ::access("/usr/games/dfrotz", X_OK) == 0;
  struct Case {
    Language language;
    const char* answer;  // to a wrong letter, then to QUIT
  };
  for (const Case c : {Case{Language::De, "Diese Möglichkeit steht nicht zur Wahl."},
                       Case{Language::Fr, "Ce choix n’est pas proposé."},
                       Case{Language::It, "Questa opzione non è disponibile."},
                       Case{Language::Es, "Esa opción no está disponible."}}) {
    for (const BuildTarget target : {BuildTarget::Z5, BuildTarget::Glulx}) {
      TempDir work;
      const std::string story =
          work.write("s.adv", {"#startHall", "* Hall", "   A hall.", "+Out+Hall", "#endquest"});
      CurrentDirectory cd(work.path());
      const BuildPlan plan = prepareBuild(story, 0, work.path(), std::string(KIT_BINARY_DIR) + "/compiler/maingame.if",
                                          target, c.language);
      ASSERT_TRUE(plan.ready) << plan.error;
      const RunResult run = runAndWait(plan.command);
      EXPECT_EQ(buildOutcome(plan, run.exitCode, run.output), "") << run.output;
      EXPECT_EQ(run.output.find("Warning"), std::string::npos) << run.output;
      if (target != BuildTarget::Z5 || !dfrotz) continue;
      // A wrong letter, the language's word for QUIT and its letter for yes.
      const std::string input = work.writeBytes(
          "in.txt", "z\n" + adv::toLower(pagelot::message(c.language, pagelot::Msg::WordQuit)) + "\n" +
                        adv::toLower(pagelot::message(c.language, pagelot::Msg::AnswerYes)) + "\n");
      const RunResult play = runAndWait({"/bin/sh", "-c", "exec \"$@\" < \"$0\"", input, "/usr/games/dfrotz", "-m",
                                         "-q", plan.values.storyDirectory + plan.values.gameFileName});
      EXPECT_NE(play.output.find(c.answer), std::string::npos) << play.output;
      const std::string question(pagelot::messageUtf8(c.language, pagelot::Msg::QuitQuestion));
      EXPECT_NE(play.output.find(question.substr(0, question.find('\xc2'))), std::string::npos) << play.output;
      EXPECT_NE(play.output.find(std::string(pagelot::messageUtf8(c.language, pagelot::Msg::PressAnyKeyToExit))),
                std::string::npos)
          << play.output;
    }
  }
}

}  // namespace
}  // namespace compiler
