// The tables of messages: every key in every language, nothing left in English by
// mistake, every place kept, the conventions each language writes by, and the command
// words and letters each language adds.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "messages.h"
#include "play_rules.h"
#include "player_input.h"
#include "text_codec.h"
#include "title_screen.h"

namespace {

using pagelot::Language;
using pagelot::Msg;

std::string nameOf(Language l) { return std::string(pagelot::languageCode(l)); }
std::string keyOf(Msg k) { return std::string(pagelot::messageKey(k)); }

std::vector<Msg> allKeys() {
  std::vector<Msg> keys;
  for (std::size_t k = 0; k < pagelot::kMessageCount; ++k) keys.push_back(static_cast<Msg>(k));
  return keys;
}

// The places of a text, in the order they stand ("%1", "%2", ...), and its link marks.
std::string places(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') out += text.substr(i, 2);
  }
  return out;
}
std::string linkMarks(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '[' || c == ']') out += c;
  }
  return out;
}

// Texts that read the same in a language as in English: in every language, or in some.
const std::set<Msg> kSameInEveryLanguage = {Msg::PrintListComma};
const std::set<std::pair<Language, Msg>> kSameInSomeLanguages = {{Language::It, Msg::WebNo}, {Language::Es, Msg::WebNo}};

class EveryLanguage : public testing::TestWithParam<Language> {};

TEST_P(EveryLanguage, GivesEveryKeyOnceWithItsPlacesAndNotInEnglish) {
  const Language language = GetParam();
  const pagelot::MessageTable table = pagelot::messageTable(language);
  std::map<Msg, int> seen;
  for (std::size_t i = 0; i < table.size; ++i) ++seen[table.entries[i].key];
  for (const Msg key : allKeys()) {
    const std::string what = nameOf(language) + " " + keyOf(key);
    EXPECT_EQ(seen[key], 1) << what << " must be given once";
    const std::string_view text = pagelot::messageUtf8(language, key);
    const std::string_view english = pagelot::messageUtf8(Language::En, key);
    EXPECT_FALSE(text.empty()) << what;
    EXPECT_EQ(places(text), places(english)) << what << ": \"" << text << "\" keeps every place, in order";
    EXPECT_EQ(linkMarks(text), linkMarks(english)) << what << ": \"" << text << "\" marks its link as English does";
    if (language != Language::En && !kSameInEveryLanguage.contains(key) &&
        !kSameInSomeLanguages.contains({language, key})) {
      EXPECT_NE(text, english) << what << " is still in English";
    }
    bool lossless = true;
    (void)adv::utf8ToCp1252(text, &lossless);
    EXPECT_TRUE(lossless) << what << ": \"" << text << "\" must be Windows-1252, as pagelot's screen is";
  }
}

TEST_P(EveryLanguage, TitleScreenKeepsItsColumnsAndTheEnglishLetters) {
  const Language language = GetParam();
  const std::vector<std::string> lines = pagelot::titleScreenLines(language);
  const std::vector<std::string> english = pagelot::titleScreenLines(Language::En);
  ASSERT_EQ(lines.size(), english.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LT(adv::cp1252ToUtf8(lines[i]).size(), 160u);
    EXPECT_LE(lines[i].size(), 79u) << lines[i];
    // The command summary: the word ends in column 24, then " / " and the English letter.
    if (english[i].size() > 30 && english[i].substr(24, 3) == " / ") {
      EXPECT_EQ(lines[i].substr(24, 8), english[i].substr(24, 8)) << adv::cp1252ToUtf8(lines[i]);
      if (language != Language::En) {
        EXPECT_NE(lines[i][23], ' ') << adv::cp1252ToUtf8(lines[i]);
      }
    }
  }
  // The pause prompt is erased with 29 blanks.
  EXPECT_LE(pagelot::message(language, Msg::MorePrompt).size(), 29u);
}

TEST_P(EveryLanguage, CommandWordsAddToTheEnglishAndTakeNoLetter) {
  const Language language = GetParam();
  const std::pair<Msg, pagelot::Command> words[] = {
      {Msg::WordLook, pagelot::Command::Look},       {Msg::WordInventory, pagelot::Command::Inventory},
      {Msg::WordSave, pagelot::Command::Save},       {Msg::WordRestore, pagelot::Command::Restore},
      {Msg::WordHelp, pagelot::Command::Help},       {Msg::WordQuit, pagelot::Command::Quit},
      {Msg::WordRestart, pagelot::Command::Restart},
  };
  for (const auto& [key, command] : words) {
    const std::string& word = pagelot::message(language, key);
    EXPECT_GT(word.size(), 1u) << keyOf(key);
    EXPECT_EQ(adv::toUpper(word), word) << keyOf(key) << " is compared in capitals";
    EXPECT_EQ(pagelot::commandFor(word, language), command) << word;
    // The English words always work.
    EXPECT_EQ(pagelot::commandFor(pagelot::message(Language::En, key), language), command);
  }
  // Every one-letter line means in each language what it means in English: an option
  // letter still wins over the same seven letters, and no other letter becomes a command.
  for (char c = 'A'; c <= 'Z'; ++c) {
    const std::string letter(1, c);
    EXPECT_EQ(pagelot::commandFor(letter, language), pagelot::commandFor(letter, Language::En)) << letter;
  }
  pagelot::PlayState play;
  play.language = language;
  pagelot::fillLetters(play);
  play.options.resize(9, pagelot::Choice{"option", "Target"});
  EXPECT_EQ(pagelot::interpretInput(play, "I").kind, pagelot::InputAnswer::Kind::Target) << "option 9 wins over I";
}

TEST_P(EveryLanguage, QuestionsNameTheLettersThatAnswerThem) {
  const Language language = GetParam();
  const std::string& yes = pagelot::message(language, Msg::AnswerYes);
  ASSERT_EQ(yes.size(), 1u);
  EXPECT_NE(yes, "N");
  const std::string asked = "(" + adv::toLower(yes) + "/n) ";
  for (const Msg key : {Msg::QuitQuestion, Msg::RestartQuestion}) {
    EXPECT_TRUE(pagelot::message(language, key).ends_with(asked)) << pagelot::messageUtf8(language, key);
  }
  for (const std::string& answer : std::vector<std::string>{"y", "Y", adv::toLower(yes), yes}) {
    EXPECT_EQ(pagelot::confirmation(answer, language), pagelot::Confirmation::Yes) << answer;
  }
  EXPECT_EQ(pagelot::confirmation("n", language), pagelot::Confirmation::No);
  EXPECT_EQ(pagelot::confirmation("", language), pagelot::Confirmation::Neither);
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryLanguage, testing::ValuesIn(pagelot::kLanguages),
                         [](const testing::TestParamInfo<Language>& param) { return nameOf(param.param); });

// Each language quotes as its writers do; French also keeps its spaces before two-part
// signs and inside « », non-breaking so that they never begin a line.
TEST(Typography, EachLanguageQuotesAndSpacesAsItsWritersDo) {
  for (const Language language : {Language::De, Language::Fr, Language::It, Language::Es}) {
    for (const Msg key : allKeys()) {
      const std::string text(pagelot::messageUtf8(language, key));
      const std::string what = nameOf(language) + " " + keyOf(key) + ": " + text;
      EXPECT_EQ(text.find('"'), std::string::npos) << what;
      if (language == Language::De) {
        EXPECT_EQ(text.find("«"), std::string::npos) << what;
      } else {
        EXPECT_EQ(text.find("„"), std::string::npos) << what;
      }
      if (language != Language::Fr) continue;
      for (const char* wrong : {" :", " ;", " !", " ?", "« ", " »"}) {
        EXPECT_EQ(text.find(wrong), std::string::npos) << what << " has a breaking space in \"" << wrong << "\"";
      }
      for (const char sign : {';', '!', '?'}) {
        for (std::size_t at = text.find(sign); at != std::string::npos; at = text.find(sign, at + 1)) {
          EXPECT_TRUE(at >= 2 && text.compare(at - 2, 2, "\u00a0") == 0) << what;
        }
      }
    }
  }
}

TEST(Filling, PlacesTakeTheirValuesAndValuesAreNeverReadForPlaces) {
  EXPECT_EQ(pagelot::fill("%2 and %1", {"a", "b"}), "b and a");
  EXPECT_EQ(pagelot::fill("%1", {"%2"}), "%2");
  EXPECT_EQ(pagelot::fill("100% %3", {"a"}), "100% %3");
  EXPECT_EQ(pagelot::say(Language::De, Msg::MissingParagraph, {"Keller"}), "*** Den Abschnitt Keller gibt es nicht! ***");
}

TEST(Languages, AreNamedByTheirTwoLetterCodes) {
  for (const Language l : pagelot::kLanguages) EXPECT_EQ(pagelot::languageNamed(pagelot::languageCode(l)), l);
  EXPECT_FALSE(pagelot::languageNamed("DE"));
  EXPECT_FALSE(pagelot::languageNamed("nl"));
  EXPECT_FALSE(pagelot::languageNamed(""));
}

}  // namespace
